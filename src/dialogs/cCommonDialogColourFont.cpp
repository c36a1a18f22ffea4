/*
 * Runs the colour and font dialogs by filling a platform record from the caller's arguments,
 * calling the dialog and reading the record back when the result is 1. Other results go through
 * TakeFailure and return false. Colour picking also depends on a sixteen-entry custom table kept
 * in the object, which is filled from system colours on first use and then shared by the accessors
 * and the dialog.
 */
#include <algorithm>
#include <cmath>

#include "dialogs/cCommonDialog.h"
#include "platform/gdi/Gdi.h"
#include "platform/ui/dialogs/ColorDialog.h"
#include "platform/ui/dialogs/FontDialog.h"
#include "platform/ui/dialogs/PrinterDC.h"

namespace sw {
namespace {

// Whole numbers from fractions round halves to the even neighbour, as every
// conversion to a whole number in this system does.
int32_t RoundHalfEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// lfHeight is negative because GDI then takes it as character height rather than cell height. At
// 96 dpi a pixel is 15 twips, so 12 points give 12 * 20 / 15 = 16 and a height of -16.
ui::LogFont LogFontOf(const StdFont& font) {
    const double twipsPerPixelY = 1440.0 / ui::ScreenDpiY();
    ui::LogFont log;
    log.lfHeight = -RoundHalfEven(font.Size * 20.0 / twipsPerPixelY);
    log.lfWeight = font.Weight;
    log.lfItalic = font.Italic;
    log.lfUnderline = font.Underline;
    log.lfStrikeOut = font.Strikethrough;
    log.lfFaceName = ui::FaceNameField(font.Name);
    return log;
}

void StoreFont(const ui::ChooseFontRecord& record, const ui::LogFont& log, StdFont& font) {
    font.Bold = record.nFontType & ui::BOLD_FONTTYPE;
    font.Italic = log.lfItalic;
    font.Strikethrough = log.lfStrikeOut;
    font.Underline = log.lfUnderline;
    font.Weight = static_cast<int16_t>(log.lfWeight);
    font.Size = record.iPointSize / 10.0;
    // The face name is a fixed-size field; the text ends at the first NUL, or at the end of the
    // field when it is full.
    font.Name = std::string(log.lfFaceName.begin(),
                            std::find(log.lfFaceName.begin(), log.lfFaceName.end(), '\0'));
}

}  // namespace

void cCommonDialog::InitCustomColors() {
    for (int i = 0; i < 16; ++i) customColors_[static_cast<std::size_t>(i)] = gdi::GetSysColor(i);
    customColorsFilled_ = true;
}

int32_t cCommonDialog::CustomColor(int16_t i) {
    if (!customColorsFilled_) InitCustomColors();
    if (i < 0 || i > 15) return -1;
    return static_cast<int32_t>(customColors_[static_cast<std::size_t>(i)]);
}

void cCommonDialog::CustomColor(int16_t i, int32_t iValue) {
    // The fill has to come before the store, or a later first use would overwrite the caller's
    // entry with a system colour.
    if (!customColorsFilled_) InitCustomColors();
    if (i < 0 || i > 15) return;
    customColors_[static_cast<std::size_t>(i)] = static_cast<uint32_t>(iValue);
}

bool cCommonDialog::VBChooseColor(int32_t& Color, bool AnyColor, bool FullOpen,
                                  bool DisableFullOpen, QWidget* Owner, int32_t /*flags*/) {
    if (!customColorsFilled_) InitCustomColors();
    ui::ChooseColorRecord record;
    record.lStructSize = ui::kChooseColorSize;
    record.hwndOwner = Owner;
    record.rgbResult = static_cast<uint32_t>(Color);
    record.Flags = ui::CC_RGBINIT | (AnyColor ? ui::CC_ANYCOLOR : ui::CC_SOLIDCOLOR);
    if (FullOpen) record.Flags |= ui::CC_FULLOPEN;
    if (DisableFullOpen) record.Flags |= ui::CC_PREVENTFULLOPEN;
    // The dialog works on the member table itself, so custom colours the user defines are there
    // for the next call and for CustomColor.
    record.lpCustColors = &customColors_;
    apiReturn_ = ui::ChooseColor(record);
    if (apiReturn_ == 1) {
        Color = static_cast<int32_t>(record.rgbResult);
        return true;
    }
    TakeFailure(apiReturn_);
    // A cancel also replaces the caller's colour with -1, so callers that want the old value must
    // keep a copy.
    Color = -1;
    return false;
}

bool cCommonDialog::VBChooseFont(StdFont& CurFont, ByRef<int32_t> PrinterDC, QWidget* Owner,
                                 ByRef<int32_t> Color, int32_t MinSize, int32_t MaxSize,
                                 ByRef<int32_t> flags) {
    ResetResults();
    // -1 stands for no device context given: the default printer's is created only if the flags
    // ask for printer fonts. Another value is taken as a printer context and turns printer fonts
    // on.
    if (*PrinterDC == -1) {
        PrinterDC = 0;
        if (*flags & ui::CF_PRINTERFONTS) PrinterDC = ui::CreateDefaultPrinterDC();
    } else {
        flags = *flags | ui::CF_PRINTERFONTS;
    }
    if (!(*flags & ui::CF_PRINTERFONTS)) flags = *flags | ui::CF_SCREENFONTS;
    // Colour 0, which is black, does not by itself switch the effects controls on.
    if (*Color != 0) flags = *flags | ui::CF_EFFECTS;
    if (MinSize != 0 || MaxSize != 0) flags = *flags | ui::CF_LIMITSIZE;
    // The initial font is taken from the LogFont, and the apply, template and hook bits are
    // stripped because the record below supplies nothing to serve them.
    flags = static_cast<int32_t>((static_cast<uint32_t>(*flags) | ui::CF_INITTOLOGFONTSTRUCT) &
                                 ~uint32_t{ui::CF_APPLY | ui::CF_ENABLETEMPLATE | ui::CF_ENABLEHOOK});

    // The record keeps a pointer to this local, and StoreFont reads the chosen font from it after
    // the call.
    ui::LogFont log = LogFontOf(CurFont);
    ui::ChooseFontRecord record;
    record.lStructSize = ui::kChooseFontSize;
    record.hwndOwner = Owner;
    record.hDC = *PrinterDC;
    record.lpLogFont = &log;
    // The dialog counts in tenths of a point, so 8.25 becomes 82.5, rounds to 82 and would come
    // back as 8.2.
    record.iPointSize = RoundHalfEven(CurFont.Size * 10.0);
    record.Flags = static_cast<uint32_t>(*flags);
    record.rgbColors = static_cast<uint32_t>(*Color);
    record.nSizeMin = MinSize;
    record.nSizeMax = MaxSize;
    apiReturn_ = ui::ChooseFont(record);
    if (apiReturn_ == 1) {
        flags = static_cast<int32_t>(record.Flags);
        Color = static_cast<int32_t>(record.rgbColors);
        StoreFont(record, log, CurFont);
        return true;
    }
    TakeFailure(apiReturn_);
    return false;
}

int32_t cCommonDialog::TranslateColor(int32_t oClr, gdi::HPALETTE hPal) {
    gdi::COLORREF colour = 0;
    if (gdi::OleTranslateColor(static_cast<uint32_t>(oClr), hPal, &colour) != 0) return -1;
    return static_cast<int32_t>(colour);
}

}  // namespace sw
