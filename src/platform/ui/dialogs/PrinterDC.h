#pragma once

#include <cstdint>
#include <memory>

class QPrinter;

namespace sw::ui {

// Printer device contexts are small handles onto Qt printers. 0 is no
// device context; a released or unknown handle finds nothing.
int32_t CreatePrinterDC(std::shared_ptr<QPrinter> printer);
QPrinter* PrinterOfDC(int32_t hdc);
bool DeletePrinterDC(int32_t hdc);

// A device context for the default printer; 0 when no printer is installed.
int32_t CreateDefaultPrinterDC();

}  // namespace sw::ui
