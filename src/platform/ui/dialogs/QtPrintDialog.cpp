/*
 * Runs Qt's print dialog for a request made of platform flags and gives the outcome back in the
 * same terms. The QPrinter carries the data: RunPrint fills it from the request, the dialog edits
 * it, and ChosenFlags and DevModeOf read the choices out of it. An accepted answer takes the
 * printer along. Page setup goes to its own Qt dialog.
 */
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/ui/dialogs/CommDlgError.h"
#include "platform/ui/dialogs/PrintDialog.h"
#include "platform/ui/dialogs/QtPageSetupDialog.h"

namespace sw::ui {
namespace {

DevMode DevModeOf(const QPrinter& printer) {
    DevMode mode;
    mode.dmDeviceName = printer.printerName().toStdString();
    mode.dmOrientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                             ? DMORIENT_LANDSCAPE
                             : DMORIENT_PORTRAIT;
    mode.dmPaperSize = PaperNumber(printer.pageLayout().pageSize().id());
    mode.dmCopies = static_cast<int16_t>(printer.copyCount());
    mode.dmPrintQuality = static_cast<int16_t>(printer.resolution());
    mode.dmCollate = printer.collateCopies() ? 1 : 0;
    return mode;
}

// The platform flags take features away while Qt's options add them, so each test is negated:
// flags of 0 turn on selection, page range and print to file together.
QPrintDialog::PrintDialogOptions OptionsFor(uint32_t flags) {
    QPrintDialog::PrintDialogOptions options = QPrintDialog::PrintCollateCopies |
                                               QPrintDialog::PrintShowPageSize;
    if (!(flags & PD_NOSELECTION)) options |= QPrintDialog::PrintSelection;
    if (!(flags & PD_NOPAGENUMS)) options |= QPrintDialog::PrintPageRange;
    if (!(flags & (PD_HIDEPRINTTOFILE | PD_DISABLEPRINTTOFILE))) options |= QPrintDialog::PrintToFile;
    return options;
}

// Printing all pages shows as the absence of both PD_SELECTION and PD_PAGENUMS.
uint32_t ChosenFlags(const QPrinter& printer) {
    uint32_t flags = 0;
    if (printer.printRange() == QPrinter::Selection) flags |= PD_SELECTION;
    if (printer.printRange() == QPrinter::PageRange) flags |= PD_PAGENUMS;
    if (!printer.outputFileName().isEmpty()) flags |= PD_PRINTTOFILE;
    if (printer.collateCopies()) flags |= PD_COLLATE;
    return flags;
}

// Without an installed printer Qt still offers its PDF writer; the print
// dialog only shows it when printing to a file is allowed.
class QtPrintDialogBackend : public PrintDialogBackend {
public:
    PrintDialogAnswer RunPrint(const PrintDialogRequest& request) override {
        PrintDialogAnswer answer;
        const QPrintDialog::PrintDialogOptions options = OptionsFor(request.flags);
        if (QPrinterInfo::availablePrinters().isEmpty() && !(options & QPrintDialog::PrintToFile)) {
            answer.failure = PDERR_NODEFAULTPRN;
            return answer;
        }
        // The dialog gets only a raw pointer, so the printer is declared before it and outlives
        // it.
        auto printer = std::make_shared<QPrinter>();
        printer->setCopyCount(request.copies);
        printer->setCollateCopies(request.flags & PD_COLLATE);
        printer->setFromTo(request.fromPage, request.toPage);
        if (request.flags & PD_PAGENUMS) printer->setPrintRange(QPrinter::PageRange);
        // Tested after PD_PAGENUMS, so a request with both flags starts on the selection.
        if (request.flags & PD_SELECTION) printer->setPrintRange(QPrinter::Selection);
        QPrintDialog dialog(printer.get(), request.owner);
        dialog.setOptions(options);
        dialog.setMinMax(request.minPage, request.maxPage);
        // A cancelled dialog sets no failure code, which tells it from the missing-printer case
        // above.
        if (dialog.exec() != QDialog::Accepted) return answer;
        answer.accepted = true;
        answer.flags = ChosenFlags(*printer);
        // QPrinter reports page 0 when no range is set; the requested page then stands, so 0 with
        // a requested 3 answers 3.
        answer.fromPage = printer->fromPage() ? printer->fromPage() : request.fromPage;
        answer.toPage = printer->toPage() ? printer->toPage() : request.toPage;
        answer.copies = static_cast<uint16_t>(printer->copyCount());
        answer.devMode = DevModeOf(*printer);
        // The move empties the local pointer, so it must follow the last read from the printer.
        answer.printer = std::move(printer);
        return answer;
    }

    PageSetupAnswer RunPageSetup(const PageSetupRequest& request) override {
        return RunQtPageSetupDialog(request);
    }
};

}  // namespace

std::shared_ptr<PrintDialogBackend> MakeQtPrintDialogBackend() {
    return std::make_shared<QtPrintDialogBackend>();
}

}  // namespace sw::ui
