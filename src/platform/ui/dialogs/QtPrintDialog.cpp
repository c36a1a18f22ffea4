#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <utility>

#include "platform/ui/dialogs/CommDlgError.h"
#include "platform/ui/dialogs/PrintDialog.h"

namespace sw::ui {
namespace {

// The platform's paper numbers for the sizes Qt names; anything else is user-defined.
int16_t PaperNumber(QPageSize::PageSizeId id) {
    static const std::pair<QPageSize::PageSizeId, int16_t> kPapers[] = {
        {QPageSize::Letter, 1},      {QPageSize::Tabloid, 3},     {QPageSize::Ledger, 4},
        {QPageSize::Legal, 5},       {QPageSize::Statement, 6},   {QPageSize::Executive, 7},
        {QPageSize::A3, 8},          {QPageSize::A4, 9},          {QPageSize::A5, 11},
        {QPageSize::JisB4, 12},      {QPageSize::JisB5, 13},      {QPageSize::Folio, 14},
        {QPageSize::Quarto, 15},     {QPageSize::Note, 18},       {QPageSize::Comm10E, 20},
        {QPageSize::EnvelopeDL, 27}, {QPageSize::EnvelopeC5, 28}, {QPageSize::EnvelopeC3, 29},
        {QPageSize::EnvelopeC4, 30}, {QPageSize::EnvelopeC6, 31},
    };
    for (const auto& [qtId, number] : kPapers) {
        if (qtId == id) return number;
    }
    return DMPAPER_USER;
}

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

QPrintDialog::PrintDialogOptions OptionsFor(uint32_t flags) {
    QPrintDialog::PrintDialogOptions options = QPrintDialog::PrintCollateCopies |
                                               QPrintDialog::PrintShowPageSize;
    if (!(flags & PD_NOSELECTION)) options |= QPrintDialog::PrintSelection;
    if (!(flags & PD_NOPAGENUMS)) options |= QPrintDialog::PrintPageRange;
    if (!(flags & (PD_HIDEPRINTTOFILE | PD_DISABLEPRINTTOFILE))) options |= QPrintDialog::PrintToFile;
    return options;
}

uint32_t ChosenFlags(const QPrinter& printer) {
    uint32_t flags = 0;
    if (printer.printRange() == QPrinter::Selection) flags |= PD_SELECTION;
    if (printer.printRange() == QPrinter::PageRange) flags |= PD_PAGENUMS;
    if (!printer.outputFileName().isEmpty()) flags |= PD_PRINTTOFILE;
    if (printer.collateCopies()) flags |= PD_COLLATE;
    return flags;
}

QPageLayout::Unit QtUnit(PageUnit unit) {
    return unit == PageUnit::ThousandthsOfInch ? QPageLayout::Inch : QPageLayout::Millimeter;
}

double Scale(PageUnit unit) { return unit == PageUnit::ThousandthsOfInch ? 1000.0 : 100.0; }

QMarginsF ToQt(const PageRect& r, PageUnit unit) {
    const double s = Scale(unit);
    return QMarginsF(r.left / s, r.top / s, r.right / s, r.bottom / s);
}

int32_t Scaled(double value, PageUnit unit) {
    return static_cast<int32_t>(std::lround(value * Scale(unit)));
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
        auto printer = std::make_shared<QPrinter>();
        printer->setCopyCount(request.copies);
        printer->setCollateCopies(request.flags & PD_COLLATE);
        printer->setFromTo(request.fromPage, request.toPage);
        if (request.flags & PD_PAGENUMS) printer->setPrintRange(QPrinter::PageRange);
        if (request.flags & PD_SELECTION) printer->setPrintRange(QPrinter::Selection);
        QPrintDialog dialog(printer.get(), request.owner);
        dialog.setOptions(options);
        dialog.setMinMax(request.minPage, request.maxPage);
        if (dialog.exec() != QDialog::Accepted) return answer;
        answer.accepted = true;
        answer.flags = ChosenFlags(*printer);
        answer.fromPage = printer->fromPage() ? printer->fromPage() : request.fromPage;
        answer.toPage = printer->toPage() ? printer->toPage() : request.toPage;
        answer.copies = static_cast<uint16_t>(printer->copyCount());
        answer.devMode = DevModeOf(*printer);
        answer.printer = std::move(printer);
        return answer;
    }

    PageSetupAnswer RunPageSetup(const PageSetupRequest& request) override {
        QPrinter printer;
        QPageLayout layout = printer.pageLayout();
        layout.setUnits(QtUnit(request.unit));
        layout.setMinimumMargins(ToQt(request.minMargins, request.unit));
        layout.setMargins(ToQt(request.margins, request.unit));
        printer.setPageLayout(layout);
        QPageSetupDialog dialog(&printer, request.owner);
        PageSetupAnswer answer;
        if (dialog.exec() != QDialog::Accepted) return answer;
        const QPageLayout chosen = printer.pageLayout();
        const QMarginsF margins = chosen.margins(QtUnit(request.unit));
        const QSizeF paper = chosen.pageSize().size(request.unit == PageUnit::ThousandthsOfInch
                                                        ? QPageSize::Inch
                                                        : QPageSize::Millimeter);
        answer.accepted = true;
        answer.margins = {Scaled(margins.left(), request.unit), Scaled(margins.top(), request.unit),
                          Scaled(margins.right(), request.unit),
                          Scaled(margins.bottom(), request.unit)};
        answer.paperWidth = Scaled(paper.width(), request.unit);
        answer.paperHeight = Scaled(paper.height(), request.unit);
        answer.devMode = DevModeOf(printer);
        return answer;
    }
};

}  // namespace

std::shared_ptr<PrintDialogBackend> MakeQtPrintDialogBackend() {
    return std::make_shared<QtPrintDialogBackend>();
}

}  // namespace sw::ui
