#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <optional>

#include "FileSizeLimit.h"
#include "FolderSnapshot.h"
#include "WizardFixture.h"
#include "avi/cStillweave.h"
#include "gdi/cBmp.h"

namespace sw::test {
namespace {

using WizardFaults = WizardTest;

// Escape closes what is open on top and nothing under it: an open drop-down
// list closes alone, the window and what was entered stay.
TEST_F(WizardFaults, EscapeInAnOpenListClosesOnlyTheList) {
    GoToPage(1);
    ui::DropDownList* lists[] = {form_->cboHandler, form_->cboBitsPerPixel, form_->cboPalette,
                                 form_->cboImageSource};
    for (ui::DropDownList* list : lists) {
        if (list == form_->cboImageSource) ClickNext();
        SCOPED_TRACE(list->objectName().toStdString());
        const int chosen = list->ListIndex();
        list->setFocus();
        list->showPopup();
        QWidget* popup = list->view()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup, 2000));
        QTest::keyClick(form_->windowHandle(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(popup->isVisible());
        EXPECT_TRUE(form_->isVisible());
        EXPECT_EQ(form_->CurrentPage(), list == form_->cboImageSource ? 2 : 1);
        EXPECT_EQ(list->ListIndex(), chosen);
    }
    // With nothing open, Escape still presses Cancel.
    QTest::keyClick(form_->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(form_->isVisible());
}

// A dialog over the window (as the platform's dialogs stand) takes Escape for
// itself and closes alone.
TEST_F(WizardFaults, EscapeInADialogClosesOnlyTheDialog) {
    QDialog dialog(form_.get());
    dialog.setWindowModality(Qt::WindowModal);
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 2000));
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(form_->isVisible());
}

// Stands where a modal box would: a mouse button held down as it appears is
// let go over the box, so the control pressed never sees the release; and the
// box keeps the focus, as on X11, where the window has none again until the
// window manager gives it back after the box.
class BoxTakingTheRelease : public RecordingMessageBoxes {
public:
    BoxTakingTheRelease() {
        box_.resize(200, 100);
        ShowActive(&box_);
    }
    void Show(QWidget* owner, const std::string& title, const std::string& text,
              ui::MessageIcon icon) override {
        RecordingMessageBoxes::Show(owner, title, text, icon);
        if (QApplication::mouseButtons() & Qt::LeftButton) {
            QTest::mouseRelease(&box_, Qt::LeftButton, {}, QPoint(100, 50));
        }
        box_.activateWindow();
        QApplication::processEvents();
    }

private:
    QWidget box_;
};

// Pressing Next while a typed directory is still to be scanned shows the
// mixed-size warning on the way; after it, the check and the move go on.
TEST_F(WizardFaults, NextGoesOnAfterTheWarningThatLeavingTheBoxShows) {
    GoToPage(2);
    std::filesystem::create_directories(folder_.path() / "mixed");
    const auto grey = [](int, int) { return Rgb{90, 90, 90}; };
    WriteBmp24(folder_.path() / "mixed/a.bmp", 6, 4, grey);
    WriteBmp24(folder_.path() / "mixed/b.bmp", 8, 4, grey);
    form_->txtDirectory->setFocus();
    form_->txtDirectory->SetText(folder_ / "mixed");
    auto boxes = std::make_shared<BoxTakingTheRelease>();
    const auto previous = ui::SetMessageBoxBackend(boxes);
    ShowActive(form_.get());
    QTest::mousePress(form_->cmdNext, Qt::LeftButton);
    QApplication::processEvents();
    ui::SetMessageBoxBackend(previous);
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].text,
              "Warning: the images in this directory have different sizes: b.bmp is 8 x 4, the "
              "first image 6 x 4; every frame keeps the first size, with the picture at its top "
              "left.");
    EXPECT_EQ(form_->CurrentPage(), 3);
    EXPECT_FALSE(form_->cmdNext->isDown());
}

// Switching the source list away and back reloads nothing while the chosen
// source's box still names what the source bitmap holds; only a bitmap that
// the other kind replaced is loaded again.
TEST_F(WizardFaults, SwitchingSourcesReloadsOnlyWhatTheOtherKindReplaced) {
    GoToPage(2);
    std::filesystem::create_directories(folder_.path() / "mixed");
    const auto grey = [](int, int) { return Rgb{90, 90, 90}; };
    WriteBmp24(folder_.path() / "mixed/a.bmp", 6, 4, grey);
    WriteBmp24(folder_.path() / "mixed/b.bmp", 8, 4, grey);
    WriteBmp24(folder_.path() / "strip.bmp", 20, 5, grey);
    form_->txtDirectory->SetText(folder_ / "mixed");
    int enter = 13;
    form_->txtDirectory->KeyPress(enter);
    ASSERT_EQ(Messages().size(), 1u);  // the mixed-size warning

    form_->cboImageSource->SetListIndex(1);  // no strip named: nothing to load
    form_->cboImageSource->SetListIndex(0);
    EXPECT_EQ(Messages().size(), 1u);  // no second scan, no second warning
    EXPECT_TRUE(HoldsDirectoryPreview());

    form_->cboImageSource->SetListIndex(1);
    form_->txtBitmapStrip->SetText(folder_ / "strip.bmp");
    enter = 13;  // the directory box took the first one for itself
    form_->txtBitmapStrip->KeyPress(enter);
    EXPECT_EQ(form_->SourceBitmap()->Width(), 20);
    form_->cboImageSource->SetListIndex(0);  // the strip replaced the directory's picture
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_TRUE(HoldsDirectoryPreview());
    form_->cboImageSource->SetListIndex(1);  // and the directory the strip's
    EXPECT_EQ(form_->SourceBitmap()->Width(), 20);
    EXPECT_EQ(Messages().size(), 2u);
}

// Paths are limited by the system (4096 bytes), not by 260 bytes: a long
// path in a script of two-byte letters is taken; one that still does not
// fit is refused with a message, never a silent cancel.
TEST_F(WizardFaults, DialogsTakeLongPathsAndSayWhenOneDoesNotFit) {
    std::string longName;
    for (int i = 0; i < 75; ++i) longName += "\xD0\xB6";  // 150 bytes of Cyrillic
    const std::string longFile = folder_ / (longName + "/" + longName + ".avi");
    dialogs_.files->Push(ui::FileDialogAnswer::Choose(longFile));
    form_->cmdPick->click();
    EXPECT_EQ(form_->txtAVIFile->Text(), longFile);
    EXPECT_TRUE(Messages().empty());

    const std::string tooLong = "/" + std::string(4200, 'n') + ".avi";
    const std::string refusal =
        "The file chosen has a path longer than 4095 bytes, the system's limit; nothing was "
        "taken. Choose one with a shorter path.";
    const struct {
        ui::Button* button;
        int page;
    } pickers[] = {{form_->cmdPick, 0},
                   {form_->cmdLoadPalette, 1},
                   {form_->cmdSavePalette, 1},
                   {form_->cmdPickBitmapStrip, 2}};
    for (const auto& picker : pickers) {
        SCOPED_TRACE(picker.page);
        Messages().clear();
        dialogs_.files->Push(ui::FileDialogAnswer::Choose(tooLong));
        picker.button->setEnabled(true);
        picker.button->click();
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, refusal);
        EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);
    }
    EXPECT_EQ(form_->txtAVIFile->Text(), longFile);

    Messages().clear();
    dialogs_.folders->PushChoice("/" + std::string(4200, 'd'));
    form_->cmdPickDirectory->click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text,
              "The folder chosen has a path longer than 4095 bytes, the system's limit; nothing "
              "was taken. Choose one with a shorter path.");
}

// A file named like markup shows as named: the summary and every label of
// the window, and the Qt boxes, are plain text.
TEST_F(WizardFaults, NamesThatLookLikeMarkupShowAsTyped) {
    const std::string output = folder_ / "<b>clip.avi";
    form_->txtAVIFile->SetText(output);
    ClickNext();
    ClickNext();
    UseDirectory(2, 8, 6);
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    EXPECT_NE(form_->lblSummary->Caption().find(output), std::string::npos);
    for (const QLabel* label : form_->findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    }
    const auto box =
        ui::MakeMessageBox(form_.get(), "Stillweave", output, ui::MessageIcon::Information);
    const auto question = ui::MakeQuestionBox(form_.get(), "Stillweave", output);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(question->textFormat(), Qt::PlainText);
    EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
}

// Completing the file is the last step of a run and can fail on its own
// (every frame fitted in the write buffer, the disk is full): the run's
// guard catches it like any other writer error, the message says so after
// the fixed text, and nothing escapes the click.
TEST_F(WizardFaults, AFailureToCompleteTheFileIsShownNotThrown) {
    if (!std::filesystem::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    GoToPage(2);
    UseDirectory(2, 8, 6);
    ClickNext();
    form_->Writer().SetFilename("/dev/full");
    EXPECT_NO_THROW(form_->cmdCreate->click());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text.rfind("An error occurred whilst creating the AVI: ", 0), 0u);
    EXPECT_NE(Messages()[0].text.find("/dev/full: No space left on device"), std::string::npos)
        << Messages()[0].text;
    EXPECT_FALSE(form_->Writer().IsOpen());
}

// Ways the movie in hand cannot be completed when the window closes: the
// disk fills up (with or without an earlier movie at the output), or a folder
// takes the output's name meanwhile.
struct UnfinishableCase {
    const char* what;
    const char* earlier;  // the output's bytes before; null: no file there
    bool folderTakesTheName;  // else the disk is full
};

const UnfinishableCase kUnfinishableCases[] = {
    {"the disk fills up", nullptr, false},
    {"the disk fills up over an earlier movie", "RIFF an earlier movie", false},
    {"a folder takes the output's name", nullptr, true},
};

// Closing the window with a stream still open (no run does that, but the
// writer is the window's) lets nothing escape the close: a file that cannot
// be completed is discarded, so no output and no temporary file remain, and
// whatever was at the output before stays as it was.
TEST_F(WizardFaults, ClosingWithAStreamThatCannotBeCompletedDiscardsIt) {
    for (const UnfinishableCase& c : kUnfinishableCases) {
        SCOPED_TRACE(c.what);
        if (!form_->isVisible()) {  // the case before closed it
            form_ = std::make_unique<frmStillweave>();
            ShowActive(form_.get());
        }
        GoToPage(3);
        const std::filesystem::path folder = folder_.path() / "outputs";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::filesystem::path output = folder / "out.avi";
        if (c.earlier) std::ofstream(output, std::ios::binary) << c.earlier;
        testing::FolderSnapshot expected = testing::SnapshotOf(folder.string());
        form_->Writer().SetFilename(output.string());
        cBmp frame;
        frame.Load(folder_ / "images/frame1.bmp");
        form_->Writer().StreamCreate(frame);
        ASSERT_TRUE(form_->Writer().IsOpen());
        std::optional<testing::FileSizeLimit> full;
        if (c.folderTakesTheName) {
            std::filesystem::create_directories(output);
            std::ofstream(output / "kept.txt") << "kept";
            expected = testing::SnapshotOf(folder.string());
            // What the folder holds but the stream's temporary file.
            std::erase_if(expected, [](const auto& entry) { return entry.first.front() == '.'; });
        } else {
            full.emplace(0);
        }
        EXPECT_NO_THROW(form_->close());
        full.reset();
        EXPECT_FALSE(form_->isVisible());
        EXPECT_EQ(testing::SnapshotOf(folder.string()), expected);
    }
}

}  // namespace
}  // namespace sw::test
