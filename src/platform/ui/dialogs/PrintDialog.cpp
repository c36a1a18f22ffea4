/*
 * Runs the print and page setup dialogs for callers that pass one in-out record. Each call clears
 * the common dialog error, checks the record's size, copies the record into a request, hands it to
 * the backend held in the shared slot and writes the answer back. An answer that was not accepted
 * leaves the record as it was and passes on the backend's failure code, 0 unless the backend sets
 * one.
 */
#include "platform/ui/dialogs/PrintDialog.h"

#include <algorithm>

#include "platform/ui/dialogs/BackendSlot.h"
#include "platform/ui/dialogs/CommDlgError.h"
#include "platform/ui/dialogs/PrinterDC.h"

namespace sw::ui {
namespace {

BackendSlot<PrintDialogBackend>& Slot() {
    static BackendSlot<PrintDialogBackend> slot(&MakeQtPrintDialogBackend);
    return slot;
}

constexpr uint32_t kChosenBits = PD_SELECTION | PD_PAGENUMS | PD_PRINTTOFILE | PD_COLLATE;

// Copies and collation live either in the device mode or in the record.
void StoreCopies(const PrintDialogAnswer& answer, PrintDlgRecord& record, DevMode& devMode) {
    const bool collate = answer.flags & PD_COLLATE;
    // For three collated copies with this flag set, dmCopies is 3, dmCollate 1, nCopies 1 and
    // PD_COLLATE is cleared, so a caller that reads both places does not multiply the copies.
    // Without the flag, dmCopies is 1, nCopies 3 and PD_COLLATE stays in Flags.
    if (record.Flags & PD_USEDEVMODECOPIESANDCOLLATE) {
        devMode.dmCopies = static_cast<int16_t>(answer.copies);
        devMode.dmCollate = collate ? 1 : 0;
        record.nCopies = 1;
        record.Flags &= ~uint32_t{PD_COLLATE};
    } else {
        devMode.dmCopies = 1;
        record.nCopies = answer.copies;
    }
}

PageRect AtLeast(const PageRect& margins, const PageRect& minimum) {
    return {std::max(margins.left, minimum.left), std::max(margins.top, minimum.top),
            std::max(margins.right, minimum.right), std::max(margins.bottom, minimum.bottom)};
}

}  // namespace

std::shared_ptr<PrintDialogBackend> SetPrintDialogBackend(std::shared_ptr<PrintDialogBackend> backend) {
    return Slot().Install(std::move(backend));
}

int32_t PrintDlg(PrintDlgRecord& record) {
    SetCommDlgExtendedError(0);
    if (record.lStructSize != kPrintDlgSize) {
        SetCommDlgExtendedError(CDERR_STRUCTSIZE);
        return 0;
    }
    PrintDialogRequest request;
    request.owner = record.hwndOwner;
    request.flags = record.Flags;
    request.fromPage = record.nFromPage;
    request.toPage = record.nToPage;
    request.minPage = record.nMinPage;
    request.maxPage = record.nMaxPage;
    // A record left at 0 copies asks for 1.
    request.copies = std::max<uint16_t>(record.nCopies, 1);

    const PrintDialogAnswer answer = Slot().Get()->RunPrint(request);
    if (!answer.accepted) {
        SetCommDlgExtendedError(answer.failure);
        return 0;
    }
    DevMode devMode = answer.devMode;
    // Replaces just the bits the user can change; option bits such as PD_RETURNDC survive for the
    // test below. StoreCopies must come after this, as it may clear the PD_COLLATE set here.
    record.Flags = (record.Flags & ~kChosenBits) | (answer.flags & kChosenBits);
    StoreCopies(answer, record, devMode);
    record.nFromPage = answer.fromPage;
    record.nToPage = answer.toPage;
    record.hDevMode = std::make_shared<DevMode>(devMode);
    record.hDC = (record.Flags & PD_RETURNDC) ? CreatePrinterDC(answer.printer) : 0;
    return 1;
}

int32_t PageSetupDlg(PageSetupDlgRecord& record) {
    SetCommDlgExtendedError(0);
    if (record.lStructSize != kPageSetupDlgSize) {
        SetCommDlgExtendedError(CDERR_STRUCTSIZE);
        return 0;
    }
    PageSetupRequest request;
    request.owner = record.hwndOwner;
    request.flags = record.Flags;
    request.unit = (record.Flags & PSD_INHUNDREDTHSOFMILLIMETERS) ? PageUnit::HundredthsOfMillimetre
                                                                 : PageUnit::ThousandthsOfInch;
    if (record.Flags & PSD_MINMARGINS) request.minMargins = record.rtMinMargin;
    // With a minimum of 500, a left margin of 250 becomes 500. Without PSD_MINMARGINS the minimum
    // is all zeros, so negative margins still rise to 0.
    if (record.Flags & PSD_MARGINS) request.margins = AtLeast(record.rtMargin, request.minMargins);

    const PageSetupAnswer answer = Slot().Get()->RunPageSetup(request);
    if (!answer.accepted) {
        SetCommDlgExtendedError(answer.failure);
        return 0;
    }
    record.rtMargin = AtLeast(answer.margins, request.minMargins);
    record.ptPaperSizeX = answer.paperWidth;
    record.ptPaperSizeY = answer.paperHeight;
    record.hDevMode = std::make_shared<DevMode>(answer.devMode);
    return 1;
}

}  // namespace sw::ui
