/*
 * Checks the colour, font, print and page setup calls of cCommonDialog against scripted dialogs.
 * Arguments become the flags and fields of a request, and an accepted answer goes back into the
 * caller's variables and into the font or printer object, so the tests look at both sides. The
 * custom colours, the last result and the printer settings stay in dialog_ between calls. A dialog
 * with no answer queued is a cancel whose request is still recorded.
 */
#include <gtest/gtest.h>

#include "dialogs/cCommonDialog.h"
#include "platform/gdi/Gdi.h"
#include "platform/runtime/Error.h"
#include "ScriptedDialogs.h"

namespace sw {
namespace {

class OtherDialogsTest : public ::testing::Test {
protected:
    ui::ScriptedDialogs dialogs_;
    cCommonDialog dialog_;
};

TEST_F(OtherDialogsTest, CustomColoursStartAsSystemColoursAndIgnoreBadIndexes) {
    // There are 16 slots, 0 to 15, each starting as the system colour of its own index. Outside
    // them -1 comes back, which no RGB colour equals.
    for (int16_t i = 0; i < 16; ++i) {
        EXPECT_EQ(dialog_.CustomColor(i), static_cast<int32_t>(gdi::GetSysColor(i))) << i;
    }
    EXPECT_EQ(dialog_.CustomColor(16), -1);
    EXPECT_EQ(dialog_.CustomColor(-1), -1);
    // Writes outside the slots are dropped without an error. The last slot and its neighbour are
    // read below to show that only the valid write landed.
    dialog_.CustomColor(16, 0x123456);
    dialog_.CustomColor(-1, 0x123456);
    dialog_.CustomColor(15, 0x654321);
    EXPECT_EQ(dialog_.CustomColor(16), -1);
    EXPECT_EQ(dialog_.CustomColor(15), 0x654321);
    EXPECT_EQ(dialog_.CustomColor(14), static_cast<int32_t>(gdi::GetSysColor(14)));
}

TEST_F(OtherDialogsTest, ColourDialogSharesTheCustomColoursAndClearsOnCancel) {
    dialog_.CustomColor(2, 0x0000FF);
    ui::ColorDialogAnswer answer;
    answer.accepted = true;
    answer.color = 0x00FF00;
    // An accepted answer brings back a whole set of colours, here with only slot 5 filled in.
    answer.customColors = ui::CustomColors{};
    answer.customColors->at(5) = 0xABCDEF;
    dialogs_.colors->Push(answer);

    int32_t colour = 0x112233;
    ASSERT_TRUE(dialog_.VBChooseColor(colour, false, true));
    EXPECT_EQ(colour, 0x00FF00);
    EXPECT_EQ(dialog_.APIReturn(), 1);
    const ui::ColorDialogRequest& first = dialogs_.colors->Requests()[0];
    EXPECT_EQ(first.initialColor, 0x112233u);
    EXPECT_EQ(first.customColors[2], 0x0000FFu);
    EXPECT_EQ(first.flags, uint32_t{ui::CC_RGBINIT | ui::CC_SOLIDCOLOR | ui::CC_FULLOPEN});
    EXPECT_EQ(dialog_.CustomColor(5), 0xABCDEF);

    EXPECT_FALSE(dialog_.VBChooseColor(colour));
    // The colour is input and output in one: a cancel overwrites the 0x00FF00 chosen before, so a
    // caller that wants to keep its colour needs a copy.
    EXPECT_EQ(colour, -1);
    EXPECT_EQ(dialogs_.colors->Requests()[1].customColors[5], 0xABCDEFu);  // the next dialog sees it
    EXPECT_EQ(dialogs_.colors->Requests()[1].flags, uint32_t{ui::CC_RGBINIT | ui::CC_ANYCOLOR});
}

// A plain RGB value passes unchanged. With the top bit set the rest is a system colour index, so
// 0x8000000F is system colour 15. A value of neither form, or an index with no colour such as
// 0xFF, gives -1.
TEST_F(OtherDialogsTest, TranslateColor) {
    EXPECT_EQ(dialog_.TranslateColor(0x00123456), 0x00123456);
    EXPECT_EQ(dialog_.TranslateColor(static_cast<int32_t>(0x8000000Fu)),
              static_cast<int32_t>(gdi::GetSysColor(15)));
    EXPECT_EQ(dialog_.TranslateColor(0x01000000), -1);
    EXPECT_EQ(dialog_.TranslateColor(static_cast<int32_t>(0x800000FFu)), -1);
}

TEST_F(OtherDialogsTest, FontDialogFlagsAreAdjustedEvenWhenCancelled) {
    StdFont font;
    int32_t printerDC = -1, flags = 0;
    EXPECT_FALSE(dialog_.VBChooseFont(font, printerDC, nullptr, 0, 0, 0, flags));
    // No printer was given, so the -1 is written back as 0, although the dialog was cancelled.
    EXPECT_EQ(printerDC, 0);
    EXPECT_EQ(flags, 0x41);
    EXPECT_EQ(dialogs_.fonts->Requests()[0].flags, 0x41u);
    EXPECT_EQ(dialogs_.fonts->Requests()[0].printerDC, 0);

    printerDC = 77;
    // None of these three bits survives. The flags are built from the arguments: the device 77
    // asks for printer fonts, the colour for effects and the minimum size 8 for a size limit.
    flags = 0x200 | 0x10 | 0x8;
    dialog_.VBChooseFont(font, printerDC, nullptr, 0x0000FF, 8, 0, flags);
    EXPECT_EQ(printerDC, 77);
    EXPECT_EQ(flags, int32_t{ui::CF_PRINTERFONTS | ui::CF_EFFECTS | ui::CF_LIMITSIZE |
                             ui::CF_INITTOLOGFONTSTRUCT});
}

TEST_F(OtherDialogsTest, FontDialogStartsFromAndFillsTheFontObject) {
    ui::FontDialogAnswer answer;
    answer.accepted = true;
    answer.face = "DejaVu Serif";
    answer.pointSizeTenths = 145;
    answer.weight = 700;
    answer.strikeOut = true;
    answer.color = 0x00FF00;
    dialogs_.fonts->Push(answer);

    StdFont font;
    font.Name = "A rather long font face name that will not fit";
    font.Size = 10.25;
    font.Italic = true;
    int32_t colour = 0x0000FF;
    ASSERT_TRUE(dialog_.VBChooseFont(font, -1, nullptr, colour));
    const ui::FontDialogRequest& request = dialogs_.fonts->Requests()[0];
    // The face name has to fit a fixed field of 32 bytes with its closing NUL, so the rest is cut
    // off.
    EXPECT_EQ(request.face, "A rather long font face name th");  // 31 bytes
    EXPECT_EQ(request.pointSizeTenths, 105);  // 10.25 pt is a height of -14 px at 96 dpi: 10.5 pt
    EXPECT_TRUE(request.italic);
    EXPECT_TRUE(request.effects);

    EXPECT_EQ(font.Name, "DejaVu Serif");
    EXPECT_DOUBLE_EQ(font.Size, 14.5);
    EXPECT_TRUE(font.Bold);
    EXPECT_EQ(font.Weight, 700);
    // The answer says nothing of italic, so the font's own italic is cleared, not kept.
    EXPECT_FALSE(font.Italic);
    EXPECT_TRUE(font.Strikethrough);
    EXPECT_EQ(colour, 0x00FF00);
}

TEST_F(OtherDialogsTest, DefaultPrintDialog) {
    int32_t hdc = 0;
    EXPECT_FALSE(dialog_.VBPrintDlg(hdc));
    const ui::PrintDialogRequest& request = dialogs_.printing->print.Requests()[0];
    EXPECT_EQ(request.flags, 0x1C0100u);
    EXPECT_EQ(request.fromPage, 1);
    // The last page defaults to -1, which as an unsigned 16-bit number is 0xFFFF.
    EXPECT_EQ(request.toPage, 0xFFFF);
    EXPECT_EQ(request.minPage, 1);
    EXPECT_EQ(request.maxPage, 0xFFFF);

    int32_t range = 2;
    // Range 2 selects PD_SELECTION and the true arguments add their flags. Of the default 0x1C0100
    // only 0x40100 is left, as the bits 0x180000 go when printing to file is offered.
    dialog_.VBPrintDlg(hdc, range, true, 1, -1, true, int16_t{0}, true, false, true, true, true);
    EXPECT_EQ(dialogs_.printing->print.Requests()[1].flags,
              0x40100u | ui::PD_SELECTION | ui::PD_NOPAGENUMS | ui::PD_NOSELECTION |
                  ui::PD_PRINTTOFILE | ui::PD_COLLATE | ui::PD_NOWARNING);
}

TEST_F(OtherDialogsTest, ConfirmedPrintDialogFillsTheOutputsAndThePrinter) {
    ui::PrintDialogAnswer answer;
    answer.accepted = true;
    answer.flags = ui::PD_PAGENUMS | ui::PD_PRINTTOFILE | ui::PD_COLLATE;
    answer.fromPage = 3;
    answer.toPage = 0xFFFF;
    answer.copies = 4;
    answer.devMode.dmOrientation = 7;  // a printer refuses this one; the rest still apply
    answer.devMode.dmPaperSize = 1;
    answer.devMode.dmPrintQuality = 600;
    dialogs_.printing->print.Push(answer);

    // Each starts at a value other than the expected one, except `to`, whose -1 must come back
    // from the 0xFFFF of the answer.
    int32_t hdc = -5, range = 0, from = 1, to = -1;
    int16_t copies = 0;
    bool toFile = false, collate = false;
    PrinterObject printer;
    ASSERT_TRUE(dialog_.VBPrintDlg(hdc, range, false, from, to, false, copies, false, true, toFile,
                                   collate, false, nullptr, &printer));
    EXPECT_EQ(hdc, 0);
    EXPECT_EQ(range, 1);
    EXPECT_EQ(from, 3);
    EXPECT_EQ(to, -1);
    EXPECT_TRUE(toFile);
    EXPECT_EQ(copies, 4);
    EXPECT_TRUE(collate);
    EXPECT_EQ(printer.Copies(), 4);
    // The refused 7 leaves the orientation at 1, and the paper size and quality after it are still
    // set.
    EXPECT_EQ(printer.Orientation(), 1);
    EXPECT_EQ(printer.PaperSize(), 1);
    EXPECT_EQ(printer.PrintQuality(), 600);
    // The copies were set in the answer itself, not in its devMode, and reach the kept settings
    // too.
    EXPECT_EQ(dialog_.PrinterSettings().dmCopies, 4);
}

TEST_F(OtherDialogsTest, PrintDialogPageNumbersOutside16BitsOverflow) {
    int32_t hdc = 0;
    // The first values beyond each end of int16_t, which runs from -32768 to 32767. They raise an
    // error before a dialog opens instead of wrapping to another page.
    for (int32_t page : {32768, -32769}) {
        try {
            dialog_.VBPrintDlg(hdc, 0, false, page);
            FAIL() << page;
        } catch (const Error& e) {
            EXPECT_EQ(e.Number(), 6);
        }
    }
    EXPECT_TRUE(dialogs_.printing->print.Requests().empty());
}

TEST_F(OtherDialogsTest, PageSetupMarginsScaleAndRoundHalfToEven) {
    ui::PageSetupAnswer answer;
    answer.accepted = true;
    // In the order left, top, right, bottom, in thousandths of an inch. The call below takes left,
    // right, top, bottom, each followed by its minimum.
    answer.margins = {750, 500, 1500, 2500};
    answer.devMode.dmPaperSize = 1;
    answer.devMode.dmOrientation = 2;
    answer.devMode.dmPrintQuality = 300;
    dialogs_.printing->pageSetup.Push(answer);

    int32_t left = 1, right = 1, top = 1, bottom = 2, paper = 0, orientation = 0, quality = 0;
    ASSERT_TRUE(dialog_.VBPageSetupDlg(nullptr, false, true, false, false, left, 0, right, 0, top, 0,
                                       bottom, 0, paper, orientation, quality));
    const ui::PageSetupRequest& request = dialogs_.printing->pageSetup.Requests()[0];
    EXPECT_EQ(request.unit, ui::PageUnit::ThousandthsOfInch);
    EXPECT_EQ(request.flags, 0x107u);
    EXPECT_EQ(request.margins.left, 1000);
    EXPECT_EQ(request.margins.bottom, 2000);
    // Divided by 1000 and rounded, ties to the even number: 0.5 gives 0, while 1.5 and 2.5 both
    // give 2. Rounding halves up would give 1, 2 and 3.
    EXPECT_EQ(left, 1);    // 750
    EXPECT_EQ(top, 0);     // 500
    EXPECT_EQ(right, 2);   // 1500
    EXPECT_EQ(bottom, 2);  // 2500
    EXPECT_EQ(paper, 1);
    EXPECT_EQ(orientation, 2);
    EXPECT_EQ(quality, 300);

    left = 5;
    // The last argument, 1, changes the unit to millimetres: the margin 5 goes out as 500
    // hundredths and its minimum 3 as 300.
    EXPECT_FALSE(dialog_.VBPageSetupDlg(nullptr, false, false, false, false, left, 3, 0, 0, 0, 0, 0,
                                        0, 0, 0, 0, 1));
    // A cancel leaves the margin alone, unlike the colour dialog, which writes -1.
    EXPECT_EQ(left, 5);
    EXPECT_EQ(dialogs_.printing->pageSetup.Requests()[1].unit, ui::PageUnit::HundredthsOfMillimetre);
    EXPECT_EQ(dialogs_.printing->pageSetup.Requests()[1].margins.left, 500);
    EXPECT_EQ(dialogs_.printing->pageSetup.Requests()[1].minMargins.left, 300);
    // Without a unit argument the margins are inches: 3000000 times 1000 is 3000000000, more than
    // the 2147483647 an int32_t can hold.
    EXPECT_THROW(dialog_.VBPageSetupDlg(nullptr, false, false, false, false, 3000000), Error);
}

}  // namespace
}  // namespace sw
