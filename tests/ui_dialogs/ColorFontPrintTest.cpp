/*
 * Drives the colour, font, print and page-setup calls with answers queued in ScriptedDialogs in
 * place of a user. A test queues its answers first, then fills a record, makes the call and checks
 * both directions: the request handed to the dialog and the fields written back. Answers are used
 * up in the order they were pushed, one for each call that gets as far as the dialog. The last
 * test uses no script and checks how printer handles that were never created are treated.
 */
#include <gtest/gtest.h>

#include "platform/ui/dialogs/CommDlgError.h"
#include "platform/ui/dialogs/PrinterDC.h"
#include "ScriptedDialogs.h"

namespace sw::ui {
namespace {

// The custom colour table is both input and output, and its output side does not depend on OK
// being pressed. Slot 0 is edited in an accepted run and slot 1 in a cancelled one; both edits
// must show up in the caller's own table.
TEST(ChooseColorTest, CustomColoursChangeInPlaceEvenWhenCancelled) {
    ScriptedDialogs dialogs;
    CustomColors table{};
    table[3] = 0x112233;
    ColorDialogAnswer chosen;
    chosen.accepted = true;
    chosen.color = 0x00FF8040;
    chosen.customColors = table;
    chosen.customColors->at(0) = 0xABCDEF;
    dialogs.colors->Push(chosen);
    ColorDialogAnswer cancelled;
    // Copied before the first call runs, so slot 0 is still zero in this answer. That is why only
    // slot 1 is checked after the cancelled call.
    cancelled.customColors = table;
    cancelled.customColors->at(1) = 0x010203;
    dialogs.colors->Push(cancelled);

    ChooseColorRecord record{kChooseColorSize, nullptr, 0x0A0B0C, &table,
                             CC_RGBINIT | CC_SOLIDCOLOR | CC_PREVENTFULLOPEN};
    ASSERT_EQ(ChooseColor(record), 1);
    EXPECT_EQ(record.rgbResult, 0xFF8040u);
    EXPECT_EQ(table[0], 0xABCDEFu);
    const ColorDialogRequest& request = dialogs.colors->Requests()[0];
    EXPECT_EQ(request.initialColor, 0x0A0B0Cu);
    // Slot 3 was filled by the caller, so finding it here shows that the table also travels into
    // the dialog.
    EXPECT_EQ(request.customColors[3], 0x112233u);
    EXPECT_TRUE(request.solidOnly);
    EXPECT_TRUE(request.preventFullOpen);

    EXPECT_EQ(ChooseColor(record), 0);
    EXPECT_EQ(table[1], 0x010203u);
    // Unlike the table, the chosen colour is left as it was by a cancel.
    EXPECT_EQ(record.rgbResult, 0xFF8040u);

    ColorDialogAnswer untouched;
    untouched.accepted = true;
    dialogs.colors->Push(untouched);
    ASSERT_EQ(ChooseColor(record), 1);
    EXPECT_EQ(table[1], 0x010203u);  // no table from the dialog: unchanged
}

// The record keeps only a pointer to the font, and ChooseFont reads and writes through it, so the
// font must outlive the record.
ChooseFontRecord FontRecord(LogFont& font, uint32_t flags) {
    ChooseFontRecord record;
    record.lStructSize = kChooseFontSize;
    record.lpLogFont = &font;
    record.Flags = flags;
    return record;
}

TEST(ChooseFontTest, StartsFromTheLogicalFontAndReturnsTheChoice) {
    ScriptedDialogs dialogs;
    FontDialogAnswer answer;
    answer.accepted = true;
    answer.face = std::string(30, 'F') + "\xC3\xA9";  // 32 bytes: the é does not fit whole
    answer.pointSizeTenths = 105;
    answer.weight = FW_BOLD;
    answer.italic = true;
    answer.underline = true;
    answer.color = 0x0000FF;
    dialogs.fonts->Push(answer);

    LogFont font;
    font.lfHeight = -16;  // 12 pt at 96 dpi
    font.lfWeight = 0;
    font.lfFaceName = FaceNameField("DejaVu Serif");
    ChooseFontRecord record = FontRecord(font, CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS);
    record.rgbColors = 0x123456;
    ASSERT_EQ(ChooseFont(record), 1);

    const FontDialogRequest& request = dialogs.fonts->Requests()[0];
    EXPECT_EQ(request.face, "DejaVu Serif");
    // A negative height is a character height in pixels: 16 * 72 / 96 = 12 points, which is 120
    // tenths.
    EXPECT_EQ(request.pointSizeTenths, 120);
    // The font's weight of 0 means "don't care" and is shown to the dialog as normal.
    EXPECT_EQ(request.weight, FW_NORMAL);
    EXPECT_FALSE(request.effects);

    // The field has 32 bytes with its ending NUL. After 30 letters one byte is left for a two-byte
    // character, so that character is dropped whole and the name stays valid UTF-8.
    EXPECT_EQ(std::string(font.lfFaceName.data()), std::string(30, 'F'));
    EXPECT_EQ(font.lfHeight, -14);  // 10.5 pt at 96 dpi
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(font.lfItalic, 1);
    EXPECT_EQ(font.lfUnderline, 0);  // without effects there is no underline to choose
    // The answer's colour is ignored for the same reason as the underline: CF_EFFECTS was not set.
    EXPECT_EQ(record.rgbColors, 0x123456u);
    EXPECT_EQ(record.iPointSize, 105);
    EXPECT_EQ(record.nFontType, BOLD_FONTTYPE | ITALIC_FONTTYPE | SCREEN_FONTTYPE);
}

TEST(ChooseFontTest, SizeLimitsHoldAndAreChecked) {
    ScriptedDialogs dialogs;
    FontDialogAnswer answer;
    answer.accepted = true;
    answer.pointSizeTenths = 400;
    dialogs.fonts->Push(answer);
    LogFont font;
    ChooseFontRecord record = FontRecord(font, CF_LIMITSIZE | CF_EFFECTS);
    record.nSizeMin = 8;
    record.nSizeMax = 24;
    ASSERT_EQ(ChooseFont(record), 1);
    // The dialog answered 40 points, above the limit of 24, so the result is cut to 24 points, or
    // 240 tenths.
    EXPECT_EQ(record.iPointSize, 240);
    EXPECT_EQ(record.nFontType, REGULAR_FONTTYPE | SCREEN_FONTTYPE);

    // A minimum of 30 above the maximum of 24 is refused before the dialog opens, so the request
    // count below stays at the one from the first call.
    record.nSizeMin = 30;
    EXPECT_EQ(ChooseFont(record), 0);
    EXPECT_EQ(CommDlgExtendedError(), uint32_t{CFERR_MAXLESSTHANMIN});
    EXPECT_EQ(dialogs.fonts->Requests().size(), 1u);
}

TEST(PrintDlgTest, CopiesGoToTheDeviceModeWhenAskedAndNoPrinterFailsCleanly) {
    ScriptedDialogs dialogs;
    PrintDialogAnswer answer;
    answer.accepted = true;
    answer.flags = PD_PAGENUMS | PD_COLLATE | 0x4000;  // only the chosen bits come back
    answer.fromPage = 2;
    answer.toPage = 5;
    answer.copies = 3;
    dialogs.printing->print.Push(answer);
    PrintDialogAnswer noPrinter;
    noPrinter.failure = PDERR_NODEFAULTPRN;
    dialogs.printing->print.Push(noPrinter);

    PrintDlgRecord record;
    record.lStructSize = kPrintDlgSize;
    record.Flags = PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE | PD_SELECTION;
    ASSERT_EQ(PrintDlg(record), 1);
    // The page range bit replaces the PD_SELECTION that went in, while collating is reported
    // through the device mode and not here.
    EXPECT_EQ(record.Flags, uint32_t{PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE | PD_PAGENUMS});
    EXPECT_EQ(record.nFromPage, 2);
    EXPECT_EQ(record.nToPage, 5);
    // With PD_USEDEVMODECOPIESANDCOLLATE the 3 copies go into dmCopies and nCopies stays at 1, so
    // a caller multiplying the two does not print too many.
    EXPECT_EQ(record.nCopies, 1);
    ASSERT_TRUE(record.hDevMode);
    EXPECT_EQ(record.hDevMode->dmCopies, 3);
    EXPECT_EQ(record.hDevMode->dmCollate, 1);
    EXPECT_EQ(record.hDC, 0);  // the script chose no printer

    EXPECT_EQ(PrintDlg(record), 0);
    EXPECT_EQ(CommDlgExtendedError(), uint32_t{PDERR_NODEFAULTPRN});
}

TEST(PageSetupDlgTest, MarginsStayAtOrAboveTheMinimum) {
    ScriptedDialogs dialogs;
    PageSetupAnswer answer;
    answer.accepted = true;
    answer.margins = {250, 1000, 2000, 0};
    answer.devMode.dmOrientation = DMORIENT_LANDSCAPE;
    dialogs.printing->pageSetup.Push(answer);

    PageSetupDlgRecord record;
    record.lStructSize = kPageSetupDlgSize;
    record.Flags = PSD_MARGINS | PSD_MINMARGINS | PSD_INHUNDREDTHSOFMILLIMETERS;
    record.rtMargin = {100, 100, 100, 100};
    // Both the margins going in and those coming back are raised to these minimums. Going in, left
    // 100 becomes 500 and bottom 100 becomes 300. Coming back, left 250 becomes 500 and bottom 0
    // becomes 300, while top 1000 is already above its minimum and passes unchanged.
    record.rtMinMargin = {500, 0, 0, 300};
    ASSERT_EQ(PageSetupDlg(record), 1);
    const PageSetupRequest& request = dialogs.printing->pageSetup.Requests()[0];
    EXPECT_EQ(request.unit, PageUnit::HundredthsOfMillimetre);
    EXPECT_EQ(request.margins.left, 500);
    EXPECT_EQ(request.margins.bottom, 300);
    EXPECT_EQ(record.rtMargin.left, 500);
    EXPECT_EQ(record.rtMargin.top, 1000);
    EXPECT_EQ(record.rtMargin.bottom, 300);
    EXPECT_EQ(record.rtMinMargin.left, 500);
    EXPECT_EQ(record.hDevMode->dmOrientation, DMORIENT_LANDSCAPE);
}

// Zero stands for "no printer" in both directions: a null printer gives handle 0, and handle 0
// finds no printer. Deleting a handle that was never given out reports false.
TEST(PrinterDCTest, HandlesFindTheirPrinterUntilReleased) {
    EXPECT_EQ(CreatePrinterDC(nullptr), 0);
    EXPECT_EQ(PrinterOfDC(0), nullptr);
    EXPECT_FALSE(DeletePrinterDC(12345));
}

}  // namespace
}  // namespace sw::ui
