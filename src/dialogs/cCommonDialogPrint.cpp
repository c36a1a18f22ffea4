/*
 * Runs the print and page setup dialogs, translating between the caller's plain numbers and the
 * platform's flags, 16-bit page numbers and scaled margins. Input is converted before the dialog
 * opens, so a value that does not fit raises an overflow without showing anything. After a
 * confirmed dialog the outputs are taken from the record and its device mode, and UpdatePrinter
 * passes the device settings on to the optional printer object. Only the print dialog stores the
 * device mode in the object.
 */
#include <limits>

#include "dialogs/cCommonDialog.h"
#include "platform/runtime/RuntimeErrors.h"
#include "platform/ui/dialogs/CommDlgError.h"

namespace sw {
namespace {

// Page numbers travel as 16-bit values: -1 is 0xFFFF to the dialog.
uint16_t PageNumber(int32_t page) {
    // The test uses the signed range, so 32767 is the largest page accepted and 40000 raises,
    // although the unsigned field could hold it.
    if (page < std::numeric_limits<int16_t>::min() || page > std::numeric_limits<int16_t>::max()) {
        rt::Raise(rt::kOverflow);
    }
    return static_cast<uint16_t>(static_cast<int16_t>(page));
}

// Whole units to dialog units; a product outside 32 bits is an overflow.
int32_t ToDialogUnits(int32_t value, int32_t scale) {
    // The product is formed in 64 bits so the range test sees its true value: 3000000 * 1000 is
    // 3000000000, above the 32-bit limit, and raises.
    const int64_t scaled = int64_t{value} * scale;
    if (scaled < std::numeric_limits<int32_t>::min() || scaled > std::numeric_limits<int32_t>::max()) {
        rt::Raise(rt::kOverflow);
    }
    return static_cast<int32_t>(scaled);
}

// value / scale rounded to the nearest whole number, halves to even.
int32_t FromDialogUnits(int32_t value, int32_t scale) {
    // Division truncates toward zero, and the remainder decides whether to step one further from
    // zero. The scale must be positive, as the 1000 and 100 used below are.
    int32_t quotient = value / scale;
    const int32_t remainder = value % scale;
    const int32_t twice = 2 * (remainder < 0 ? -remainder : remainder);
    const int32_t away = value < 0 ? -1 : 1;
    // With a scale of 1000, 2500 is a tie on the even quotient 2 and stays 2, 3500 goes from 3 to
    // 4, and -1500 goes from -1 to -2.
    if (twice > scale || (twice == scale && quotient % 2 != 0)) quotient += away;
    return quotient;
}

// Each setting the printer refuses is skipped; the others still apply.
void UpdatePrinter(PrinterObject* printer, const ui::DevMode& mode) {
    if (!printer) return;
    // Each setter gets its own try block, so an Error from one cannot stop those after it.
    // Exceptions of other types still reach the caller.
    const auto attempt = [](auto&& set) {
        try {
            set();
        } catch (const Error&) {
        }
    };
    attempt([&] { printer->Copies(mode.dmCopies); });
    attempt([&] { printer->Orientation(mode.dmOrientation); });
    attempt([&] { printer->PaperSize(mode.dmPaperSize); });
    attempt([&] { printer->PrintQuality(mode.dmPrintQuality); });
}

uint32_t PrintFlags(bool disablePageNumbers, bool disableSelection, bool showPrintToFile,
                    bool disablePrintToFile, bool printToFile, bool collate, bool preventWarning,
                    int32_t printRange) {
    // The dialog is asked for a device context, which ends up in hdc, and to keep copies and
    // collation in the device mode, which is where VBPrintDlg reads them afterwards.
    uint32_t flags = ui::PD_RETURNDC | ui::PD_USEDEVMODECOPIESANDCOLLATE;
    if (disablePageNumbers) flags |= ui::PD_NOPAGENUMS;
    if (disableSelection) flags |= ui::PD_NOSELECTION;
    if (!showPrintToFile) flags |= ui::PD_HIDEPRINTTOFILE;
    if (disablePrintToFile) flags |= ui::PD_DISABLEPRINTTOFILE;
    if (printToFile) flags |= ui::PD_PRINTTOFILE;
    if (collate) flags |= ui::PD_COLLATE;
    if (preventWarning) flags |= ui::PD_NOWARNING;
    // Range 1 preselects pages and 2 the selection; other values set neither bit, which means all
    // pages.
    if (printRange == 1) flags |= ui::PD_PAGENUMS;
    if (printRange == 2) flags |= ui::PD_SELECTION;
    return flags;
}

}  // namespace

bool cCommonDialog::VBPrintDlg(int32_t& hdc, ByRef<int32_t> PrintRange, bool DisablePageNumbers,
                               ByRef<int32_t> FromPage, ByRef<int32_t> ToPage,
                               bool DisableSelection, ByRef<int16_t> Copies, bool ShowPrintToFile,
                               bool DisablePrintToFile, ByRef<bool> PrintToFile,
                               ByRef<bool> Collate, bool PreventWarning, QWidget* Owner,
                               PrinterObject* Printer, int32_t /*flags*/) {
    ResetResults();
    ui::PrintDlgRecord record;
    record.lStructSize = ui::kPrintDlgSize;
    record.hwndOwner = Owner;
    record.Flags = PrintFlags(DisablePageNumbers, DisableSelection, ShowPrintToFile,
                              DisablePrintToFile, *PrintToFile, *Collate, PreventWarning, *PrintRange);
    record.nFromPage = PageNumber(*FromPage);
    record.nToPage = PageNumber(*ToPage);
    // The upper limit equals what the default ToPage of -1 turns into, so an omitted last page is
    // within range.
    record.nMinPage = 1;
    record.nMaxPage = 0xFFFF;
    // Only the low 16 bits of the result are kept, read as a signed number.
    apiReturn_ = static_cast<int16_t>(ui::PrintDlg(record));
    if (apiReturn_ != 1) {
        TakeFailure(apiReturn_);
        return false;
    }
    // The device context passes to the caller; nothing here deletes it.
    hdc = record.hDC;
    // The page bit is tested first, so it wins if both bits are set.
    PrintRange = (record.Flags & ui::PD_PAGENUMS) ? 1 : (record.Flags & ui::PD_SELECTION) ? 2 : 0;
    // Going back through a signed 16-bit value turns 0xFFFF into -1 again; a page above 32767 also
    // comes back negative, 40000 as -25536.
    FromPage = static_cast<int16_t>(record.nFromPage);
    ToPage = static_cast<int16_t>(record.nToPage);
    PrintToFile = (record.Flags & ui::PD_PRINTTOFILE) != 0;
    // Without a device mode in the record the earlier settings stay, and Copies, Collate and the
    // printer update below draw on those.
    if (record.hDevMode) printerSettings_ = *record.hDevMode;
    Copies = printerSettings_.dmCopies;
    Collate = printerSettings_.dmCollate == 1;
    UpdatePrinter(Printer, printerSettings_);
    return true;
}

bool cCommonDialog::VBPageSetupDlg(QWidget* Owner, bool DisableMargins, bool DisableOrientation,
                                   bool DisablePaper, bool DisablePrinter, ByRef<int32_t> LeftMargin,
                                   ByRef<int32_t> MinLeftMargin, ByRef<int32_t> RightMargin,
                                   ByRef<int32_t> MinRightMargin, ByRef<int32_t> TopMargin,
                                   ByRef<int32_t> MinTopMargin, ByRef<int32_t> BottomMargin,
                                   ByRef<int32_t> MinBottomMargin, ByRef<int32_t> PaperSize,
                                   ByRef<int32_t> Orientation, ByRef<int32_t> PrintQuality,
                                   int32_t Units, PrinterObject* Printer, int32_t /*flags*/) {
    ResetResults();
    // Margins are whole inches when Units is 0 and whole millimetres otherwise. The scale must
    // match the unit flag set below: 1 inch is sent as 1000 thousandths, 25 millimetres as 2500
    // hundredths.
    const int32_t scale = Units == 0 ? 1000 : 100;
    ui::PageSetupDlgRecord record;
    record.lStructSize = ui::kPageSetupDlgSize;
    record.hwndOwner = Owner;
    record.Flags = ui::PSD_MINMARGINS | ui::PSD_MARGINS |
                   (Units == 0 ? ui::PSD_INTHOUSANDTHSOFINCHES : ui::PSD_INHUNDREDTHSOFMILLIMETERS);
    if (DisableMargins) record.Flags |= ui::PSD_DISABLEMARGINS;
    if (DisableOrientation) record.Flags |= ui::PSD_DISABLEORIENTATION;
    if (DisablePaper) record.Flags |= ui::PSD_DISABLEPAPER;
    if (DisablePrinter) record.Flags |= ui::PSD_DISABLEPRINTER;
    // The rectangle's order is left, top, right, bottom, which differs from the order of the
    // parameters.
    record.rtMargin = {ToDialogUnits(*LeftMargin, scale), ToDialogUnits(*TopMargin, scale),
                       ToDialogUnits(*RightMargin, scale), ToDialogUnits(*BottomMargin, scale)};
    record.rtMinMargin = {ToDialogUnits(*MinLeftMargin, scale), ToDialogUnits(*MinTopMargin, scale),
                          ToDialogUnits(*MinRightMargin, scale),
                          ToDialogUnits(*MinBottomMargin, scale)};
    apiReturn_ = static_cast<int16_t>(ui::PageSetupDlg(record));
    // Returning here leaves the margins, paper, orientation and quality arguments as the caller
    // passed them.
    if (apiReturn_ == 0) return false;
    // Results are whole units again, so a finer choice is lost: 1250 thousandths of an inch come
    // back as 1.
    LeftMargin = FromDialogUnits(record.rtMargin.left, scale);
    TopMargin = FromDialogUnits(record.rtMargin.top, scale);
    RightMargin = FromDialogUnits(record.rtMargin.right, scale);
    BottomMargin = FromDialogUnits(record.rtMargin.bottom, scale);
    MinLeftMargin = FromDialogUnits(record.rtMinMargin.left, scale);
    MinTopMargin = FromDialogUnits(record.rtMinMargin.top, scale);
    MinRightMargin = FromDialogUnits(record.rtMinMargin.right, scale);
    MinBottomMargin = FromDialogUnits(record.rtMinMargin.bottom, scale);
    // When the dialog returns no device mode, the outputs and the printer update use a
    // default-constructed one. printerSettings_ is not touched.
    const ui::DevMode mode = record.hDevMode ? *record.hDevMode : ui::DevMode{};
    PaperSize = mode.dmPaperSize;
    Orientation = mode.dmOrientation;
    PrintQuality = mode.dmPrintQuality;
    UpdatePrinter(Printer, mode);
    return true;
}

}  // namespace sw
