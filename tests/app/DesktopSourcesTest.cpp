/*
 * Checks the two ways in which a source reaches the wizard from the desktop: a path given as an
 * argument, through OpenTyped, and paths dropped on the window. Both must choose the right source
 * on page 2, fill in its box and load it. An argument leaves the wizard on page 0, while a dropped
 * folder or picture leads to page 2 through the checks of the pages before it. The helpers make
 * small source files, act out a drag with real Qt events and check the state of page 2 afterwards.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "WizardFixture.h"
#include "app/CreatePage.h"
#include "app/DesktopSources.h"
#include "app/ImageSourcePage.h"
#include "avi/cStillweave.h"
#include "gdi/cBmp.h"
#include "palette/cPalette.h"
#include "run/CreationRun.h"

namespace sw::test {
namespace {

class Desktop : public WizardTest {
protected:
    // Three 8 x 6 bitmaps in a folder of their own.
    std::string MakeFolder() {
        const std::string folder = folder_ / "shots";
        std::filesystem::create_directories(folder);
        for (int i = 0; i < 3; ++i) {
            // The picture's number goes into the pattern, so that the three frames can differ.
            WriteBmp24(folder + "/f" + std::to_string(i) + ".bmp", 8, 6,
                       [i](int x, int y) { return PatternPixel(i, x, y); });
        }
        return folder;
    }
    std::string MakeStrip() {
        const std::string strip = folder_ / "strip.bmp";
        WriteBmp24(strip, 20, 10, [](int x, int y) { return PatternPixel(0, x, y); });
        return strip;
    }
    std::string MakePalette() {
        const std::string file = folder_ / "three.pal";
        // Binary mode writes the line ends exactly as given.
        std::ofstream(file, std::ios::binary)
            << "JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n0 255 0\r\n0 0 255\r\n";
        return file;
    }

    // Drags the paths over the window and drops them, as a file manager does;
    // true when the window took the drop.
    bool DragAndDrop(const std::vector<std::string>& paths) {
        // The events keep only a pointer to this object, so it has to live until the drop has been
        // handled.
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& path : paths) urls << QUrl::fromLocalFile(QString::fromStdString(path));
        data.setUrls(urls);
        const QPoint centre = form_->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the event before it returns, so the window's answer can be read
        // straight away.
        QApplication::sendEvent(form_.get(), &enter);
        // Qt sends no drop to a widget that refused the drag on entry, so the helper stops here as
        // well.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &drop);
        return drop.isAccepted();
    }

    // The box's Tag must equal its text, which shows that the folder now in the box is the one
    // that was scanned and not an earlier one.
    void ExpectDirectorySource(const std::string& folder) {
        EXPECT_EQ(form_->cboImageSource->ListIndex(), 0);
        EXPECT_FALSE(form_->pnlImageSource[0]->isHidden());
        EXPECT_EQ(form_->txtDirectory->Text(), folder);
        EXPECT_EQ(form_->txtDirectory->Tag, folder);  // scanned
        EXPECT_TRUE(HoldsDirectoryPreview());
    }
    // Besides the visible panel and the text, this checks the loaded bitmap against the 20 x 10
    // pixels that MakeStrip writes.
    void ExpectStripSource(const std::string& strip) {
        EXPECT_EQ(form_->cboImageSource->ListIndex(), 1);
        EXPECT_FALSE(form_->pnlImageSource[1]->isHidden());
        EXPECT_TRUE(form_->pnlImageSource[0]->isHidden());
        EXPECT_EQ(form_->txtBitmapStrip->Text(), strip);
        EXPECT_EQ(form_->txtBitmapStrip->Tag, strip);  // loaded
        EXPECT_EQ(form_->SourceBitmap()->Width(), 20);
        EXPECT_EQ(form_->SourceBitmap()->Height(), 10);
    }
};

TEST_F(Desktop, AFolderArgumentStartsOnTheDirectorySourceWithTheFolderScanned) {
    const std::string folder = MakeFolder();
    // The slash at the end is kept as typed, in the box as well as in its Tag.
    form_->Desktop().OpenTyped(folder + "/");
    ExpectDirectorySource(folder + "/");
    EXPECT_EQ(form_->CurrentPage(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Desktop, APictureArgumentStartsOnTheStripSourceWithThePictureLoaded) {
    const std::string strip = MakeStrip();
    form_->Desktop().OpenTyped(strip);
    ExpectStripSource(strip);
    EXPECT_EQ(form_->CurrentPage(), 0);
}

TEST_F(Desktop, ARelativeArgumentIsTakenFromTheWorkingFolder) {
    const std::string folder = MakeFolder();
    const auto previous = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is put back right after the call,
    // before a check can fail. The box then has to show the full path, not the relative one.
    std::filesystem::current_path(folder_.path());
    form_->Desktop().OpenTyped("shots");
    std::filesystem::current_path(previous);
    ExpectDirectorySource(folder);
}

TEST_F(Desktop, AMissingArgumentIsLeftTypedAndSaidInABox) {
    // The path goes into the strip box even though nothing is there. Its Tag stays empty because
    // no picture was loaded.
    const std::string missing = folder_ / "gone.bmp";
    form_->Desktop().OpenTyped(missing);
    EXPECT_EQ(form_->cboImageSource->ListIndex(), 1);
    EXPECT_EQ(form_->txtBitmapStrip->Text(), missing);
    EXPECT_TRUE(form_->txtBitmapStrip->Tag.empty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "There is no folder or picture " + missing +
                                      ": it stays in the box on page 2 for you to change.");
    EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);
}

TEST_F(Desktop, ADroppedFolderGoesToPageTwoWithTheFolderScanned) {
    const std::string folder = MakeFolder();
    EXPECT_TRUE(DragAndDrop({folder}));
    EXPECT_EQ(form_->CurrentPage(), 2);
    ExpectDirectorySource(folder);
    // The checks of pages 0 and 1 ran on the way, as Next runs them.
    EXPECT_EQ(form_->Writer().Filename(), form_->txtAVIFile->Text());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Desktop, ADroppedPictureComesBackFromTheLastPageAsTheStrip) {
    // Starts behind the source page, so here the drop has to lead back and not forward.
    GoToPage(3);
    const std::string strip = MakeStrip();
    EXPECT_TRUE(DragAndDrop({strip}));
    EXPECT_EQ(form_->CurrentPage(), 2);
    ExpectStripSource(strip);
}

TEST_F(Desktop, ADropStopsAtAPageWhoseCheckFailsWithTheSourceStillSet) {
    // An empty file name fails the check of page 0. The drop still counts as taken, because the
    // source is set in any case and only the way to page 2 is blocked.
    form_->txtAVIFile->SetText("");
    const std::string folder = MakeFolder();
    EXPECT_TRUE(DragAndDrop({folder}));
    EXPECT_EQ(form_->CurrentPage(), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Must choose a file name to write to.");
    ExpectDirectorySource(folder);
}

TEST_F(Desktop, APaletteDroppedOnPageOneBecomesTheCustomPalette) {
    const std::string palette = MakePalette();
    EXPECT_FALSE(DragAndDrop({palette}));  // page 0 has no palette
    // The refused drop must leave the palette of 16 colours as it was.
    EXPECT_EQ(form_->Writer().Palette()->Count(), 16);
    GoToPage(1);
    EXPECT_TRUE(DragAndDrop({palette}));
    EXPECT_EQ(form_->CurrentPage(), 1);
    EXPECT_EQ(form_->cboPalette->ListIndex(), 3);
    EXPECT_TRUE(form_->cmdLoadPalette->isEnabled());
    // The three colours are those written by MakePalette, the first of them red.
    EXPECT_EQ(form_->Writer().Palette()->Count(), 3);
    EXPECT_EQ(PaletteCell(*form_, 0), QColor(255, 0, 0));
}

TEST_F(Desktop, NothingIsTakenWhileARunGoesOn) {
    // A strip run cuts its frames from the loaded strip until it ends.
    const std::string folder = MakeFolder(), strip = MakeStrip();
    GoToPage(1);
    form_->cboPalette->SetListIndex(4);  // the optimal palette: colours analysed first
    ClickNext();
    form_->cboImageSource->SetListIndex(1);
    form_->txtBitmapStrip->SetText(strip);
    // Four cells across a strip 20 pixels wide are 5 pixels each.
    form_->txtXCells->SetText("4");
    form_->Page2().CommitBitmapStrip();
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    std::vector<bool> taken;
    // Both hooks refer to local variables of this test. That works because the click on Create
    // returns only when the run has ended.
    form_->Page3().RunLoop().AfterAnalysisStep = [&](int32_t, int32_t) {
        taken.push_back(DragAndDrop({folder}));
    };
    // Tries the same drop again while frames are being written, so both phases of the run are
    // covered.
    form_->Page3().RunLoop().AfterFrame = [&](const CreationRun&) {
        taken.push_back(DragAndDrop({folder}));
    };
    form_->cmdCreate->click();
    EXPECT_EQ(Messages().back().text, "AVI created successfully.");
    // The analysis hook is called five times and the frame hook four times, which makes nine
    // drops, each of them refused.
    EXPECT_EQ(taken, std::vector<bool>(5 + 4, false));  // 4 cells analysed, then written
    EXPECT_EQ(form_->CurrentPage(), 3);
    // The refused drops left no trace in the directory box either.
    EXPECT_EQ(form_->txtDirectory->Text(), "");
    EXPECT_EQ(DecodeWithFfmpeg(folder_ / "out.avi").frames.size(), 4u);
    EXPECT_TRUE(DragAndDrop({folder}));  // afterwards, as before
}

TEST_F(Desktop, DropsTheWindowCannotTakeAreRefused) {
    const std::string folder = MakeFolder(), strip = MakeStrip();
    GoToPage(1);
    form_->cboBitsPerPixel->SetListIndex(1);  // 24 bits: no palette to load into
    // Two paths at once, a path that does not exist, and a palette while 24 bits per pixel leave
    // no use for one.
    const std::vector<std::vector<std::string>> refused = {
        {folder, strip}, {folder_ / "missing"}, {MakePalette()}};
    for (const auto& paths : refused) {
        SCOPED_TRACE(paths.front());
        EXPECT_FALSE(DragAndDrop(paths));
        EXPECT_EQ(form_->CurrentPage(), 1);
    }
    // The folder in the first pair must not have been taken on its own.
    EXPECT_TRUE(form_->txtDirectory->Text().empty());
}

TEST_F(Desktop, EveryInputIsNamedAndLabelled) {
    // Pairs each label with the input it stands for. Qt uses the buddy to pass the focus on when
    // the label's shortcut key is pressed.
    const std::pair<QLabel*, QWidget*> labelled[] = {
        {form_->lblInfo[0], form_->txtAVIFile},      {form_->lblInfo[1], form_->txtName},
        {form_->lblInfo[5], form_->txtFrameDuration}, {form_->lblInfo[3], form_->cboHandler},
        {form_->lblInfo[2], form_->cboBitsPerPixel},  {form_->lblPalette, form_->cboPalette},
        {form_->lblInfo[4], form_->cboImageSource},   {form_->lblDirectory, form_->txtDirectory},
        {form_->lblInfo[6], form_->txtBitmapStrip},   {form_->lblInfo[7], form_->txtXCells},
        {form_->lblInfo[8], form_->txtYCells},        {form_->lblMargin, form_->txtMargin},
        {form_->lblSpacing, form_->txtSpacing},       {form_->lblOrder, form_->cboOrder},
        {form_->lblFrameSize, form_->cboFrameSize},   {form_->lblFit, form_->cboFit}};
    for (const auto& [label, input] : labelled) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_EQ(label->buddy(), input);
        EXPECT_FALSE(input->accessibleName().isEmpty());
    }
    // The casts give the list a single element type, which the loop needs because the controls may
    // be of different classes.
    for (QWidget* picker : {static_cast<QWidget*>(form_->cmdPick), static_cast<QWidget*>(form_->cmdPickDirectory),
                            static_cast<QWidget*>(form_->cmdPickBitmapStrip)}) {
        EXPECT_TRUE(picker->accessibleName().startsWith("Choose the "));
        // The same words serve as the tool tip, so a person who points at the button reads what a
        // screen reader says.
        EXPECT_EQ(picker->toolTip(), picker->accessibleName());
    }
    // These controls are not paired with a label in the table above, so only their accessible name
    // is checked.
    for (QWidget* unlabelled : {static_cast<QWidget*>(form_->cmdTiming), static_cast<QWidget*>(form_->chkReverse),
                                static_cast<QWidget*>(form_->lblMovieLength)}) {
        EXPECT_FALSE(unlabelled->accessibleName().isEmpty());
    }
}

}  // namespace
}  // namespace sw::test
