#include "platform/ui/dialogs/PrinterDC.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <map>

namespace sw::ui {
namespace {

// Handles start far from other handle tables' numbers so a mixed-up handle
// finds nothing rather than the wrong object.
constexpr int32_t kFirstHandle = 0x7D000001;

struct Table {
    std::map<int32_t, std::shared_ptr<QPrinter>> printers;
    int32_t next = kFirstHandle;
};

Table& PrinterTable() {
    static Table table;
    return table;
}

}  // namespace

int32_t CreatePrinterDC(std::shared_ptr<QPrinter> printer) {
    if (!printer) return 0;
    Table& table = PrinterTable();
    const int32_t handle = table.next++;
    table.printers.emplace(handle, std::move(printer));
    return handle;
}

QPrinter* PrinterOfDC(int32_t hdc) {
    const auto& printers = PrinterTable().printers;
    const auto it = printers.find(hdc);
    return it == printers.end() ? nullptr : it->second.get();
}

bool DeletePrinterDC(int32_t hdc) { return PrinterTable().printers.erase(hdc) == 1; }

int32_t CreateDefaultPrinterDC() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return 0;
    return CreatePrinterDC(std::make_shared<QPrinter>(info));
}

}  // namespace sw::ui
