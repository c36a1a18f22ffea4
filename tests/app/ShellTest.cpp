/*
 * Drives the wizard's window with clicks and keys and checks how it moves between its pages.
 * kPages holds the expected title and button states, and ExpectPage() compares the form with one
 * row of it. Tests step with ClickNext(), ClickBack() or GoToPage(), then look at Messages(): an
 * empty list means that a step passed quietly, an entry that it was refused or that the movie was
 * made.
 */
#include <QApplication>
#include <QTest>
#include <filesystem>

#include "WizardFixture.h"
#include "app/DefaultOutput.h"
#include "app/VideoOptionsPage.h"
#include "avi/cStillweave.h"
#include "gdi/cBmp.h"
#include "palette/cPalette.h"

namespace sw::test {
namespace {

using Shell = WizardTest;

// back and next say whether that button is enabled on the page.
struct PageRow {
    const char* title;
    bool back;
    bool next;
};
// Indexed by page number, so the rows must stay in page order and there must be one for every
// page.
const PageRow kPages[] = {{"Set Main AVI Options", false, true},
                          {"Set Video and Colour Options", true, true},
                          {"Set Source Images", true, true},
                          {"Create Your AVI", true, false}};

void ExpectPage(frmStillweave& form, int page) {
    SCOPED_TRACE("page " + std::to_string(page));
    EXPECT_EQ(form.CurrentPage(), page);
    EXPECT_EQ(form.lblStage->Caption(), kPages[page].title);
    EXPECT_EQ(form.cmdBack->isEnabled(), kPages[page].back);
    EXPECT_EQ(form.cmdNext->isEnabled(), kPages[page].next);
    for (int i = 0; i < frmStillweave::PageCount; ++i) {
        // isVisible() is also false for children of a hidden window, so the form has to be on show
        // before this is called.
        EXPECT_EQ(form.picTab[i]->isVisible(), i == page) << "picTab " << i;
    }
}

TEST_F(Shell, StartsOnPageZeroWithTheDefaults) {
    ExpectPage(*form_, 0);
    EXPECT_EQ(form_->windowTitle().toStdString(), "Orvalis DV (Kestrin Edition) - Stillweave");
    EXPECT_EQ(form_->txtAVIFile->Text(), DefaultOutputFile());
    EXPECT_EQ(form_->txtName->Text(), "Orvalis");
    EXPECT_EQ(form_->txtFrameDuration->Text(), "40");
    EXPECT_EQ(form_->cboBitsPerPixel->ListIndex(), 0);
    EXPECT_EQ(form_->cboBitsPerPixel->ItemData(1), 24);
    EXPECT_EQ(form_->cboPalette->ListIndex(), 0);
    EXPECT_TRUE(form_->cboPalette->isEnabled());
    EXPECT_FALSE(form_->cmdLoadPalette->isEnabled());
    // ASSERT and not EXPECT, because the next line dereferences the palette.
    ASSERT_TRUE(form_->Writer().Palette());
    EXPECT_EQ(form_->Writer().Palette()->Count(), 16);
    EXPECT_EQ(form_->cboImageSource->ListIndex(), 0);
    // Asks isHidden() because the source page itself is not on show yet: isVisible() would be
    // false for both panels and could not tell them apart.
    EXPECT_FALSE(form_->pnlImageSource[0]->isHidden());
    EXPECT_TRUE(form_->pnlImageSource[1]->isHidden());
    EXPECT_GE(form_->cboHandler->ListIndex(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Shell, NextAndBackFollowThePageTable) {
    GoToPage(0);
    for (int page = 1; page < frmStillweave::PageCount; ++page) {
        // Page 2 lets Next through only with a source, so one is supplied just before the step to
        // page 3.
        if (page == 3) UseDirectory(2, 8, 6);
        ClickNext();
        ExpectPage(*form_, page);
    }
    for (int page = 2; page >= 0; --page) {
        ClickBack();
        ExpectPage(*form_, page);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Shell, BackNeverChecks) {
    GoToPage(1);
    form_->cboHandler->SetListIndex(-1);  // page 1 would now fail its check
    ClickBack();
    ExpectPage(*form_, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Shell, AFailedCheckMovesTheFocusFirstThenShowsTheMessage) {
    form_->txtFrameDuration->SetText("");
    QTest::mouseClick(form_->cmdNext, Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Frame duration must be entered.");
    EXPECT_EQ(Messages()[0].title, "Stillweave");
    EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);  // a refusal is a warning
    // The recorder notes the focus at the moment the box appears. Had the focus moved only after
    // the message, another widget would be recorded here.
    EXPECT_EQ(Messages()[0].focusAtShow, form_->txtFrameDuration);
    ExpectPage(*form_, 0);
}

// Enter in a text box or a list presses Next, and Create on the last page;
// a directory typed anew is taken up by the first Enter, which stays.
TEST_F(Shell, EnterPressesNextAndCreateOnTheLastPage) {
    form_->txtAVIFile->SetText(folder_ / "out.avi");
    // Sets the focus explicitly, so each Enter comes from the control named and not from wherever
    // the last page change left it.
    const auto enterIn = [&](QWidget* control) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
    };
    enterIn(form_->txtName);
    ExpectPage(*form_, 1);
    enterIn(form_->cboBitsPerPixel);
    ExpectPage(*form_, 2);
    std::filesystem::create_directories(folder_.path() / "images");
    WriteBmp24(folder_.path() / "images/a.bmp", 8, 6, [](int, int) { return Rgb{1, 2, 3}; });
    form_->txtDirectory->SetText(folder_ / "images");
    enterIn(form_->txtDirectory);
    ExpectPage(*form_, 2);  // taken up, not yet left
    EXPECT_TRUE(HoldsDirectoryPreview());
    // The keypad's Enter this time, so both keys are covered. The directory is already taken up,
    // so this one moves on.
    QTest::keyClick(form_->txtDirectory, Qt::Key_Enter);
    ExpectPage(*form_, 3);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(QApplication::focusWidget(), form_->cmdCreate);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "AVI created successfully.");
}

TEST_F(Shell, NextIsDisabledOnTheLastPage) {
    GoToPage(3);
    form_->cmdNext->click();  // a disabled button does not click
    ExpectPage(*form_, 3);
}

TEST_F(Shell, EscapeClosesTheWindowWithoutAQuestion) {
    GoToPage(1);
    form_->txtName->setFocus();
    // Sent to the control with the focus, as a real key would be; it has to travel up from there
    // to the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(form_->isVisible());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Shell, CancelClosesTheWindow) {
    QTest::mouseClick(form_->cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(Shell, ValidatePageOutsideThePagesPasses) {
    // A marker text: page numbers outside the checked pages, -1 and the last page 3, must pass
    // without writing to the message.
    std::string message = "untouched";
    QWidget* focus = nullptr;
    EXPECT_TRUE(form_->ValidatePage(-1, message, focus));
    EXPECT_TRUE(form_->ValidatePage(3, message, focus));
    EXPECT_EQ(message, "untouched");
}

}  // namespace
}  // namespace sw::test
