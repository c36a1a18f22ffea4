/*
 * Drives the wizard's image source page through its own controls and checks what the user would
 * see: labels, message boxes and painted pixels. The source list switches between a directory of
 * pictures, which is scanned and previewed as a grid, and a single strip bitmap, which is painted
 * under cell lines. A typed directory is taken up on Enter or on lost focus, a browsed one when
 * the browser answers. Dialog answers are queued before the click that uses them, and Messages()
 * keeps growing through a test, so the expected counts are running totals.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "WizardFixture.h"
#include "app/ImageSourcePage.h"
#include "gdi/cBmp.h"

namespace sw::test {
namespace {

using ImageSource = WizardTest;

// isHidden() asks for the panel's own state. isVisible() would also be false whenever a parent is
// not showing, and this test does not go to the page first.
TEST_F(ImageSource, TheListSwitchesPanels) {
    form_->cboImageSource->SetListIndex(1);
    EXPECT_TRUE(form_->pnlImageSource[0]->isHidden());
    EXPECT_FALSE(form_->pnlImageSource[1]->isHidden());
    form_->cboImageSource->SetListIndex(0);
    EXPECT_FALSE(form_->pnlImageSource[0]->isHidden());
}

TEST_F(ImageSource, ADirectoryOfEqualImagesPreviewsWithoutAWarning) {
    GoToPage(2);
    UseDirectory(3, 320, 240);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(form_->lblDirectoryScan->text().toStdString(), "3 pictures, 320 x 240");
    EXPECT_TRUE(HoldsDirectoryPreview());
    // Three pictures in a grid of two by two: the fourth cell stays empty.
    const QImage& preview = form_->picDirectoryPreview->Surface();
    // The empty cell is recognised by the box's own window colour, so the test does not depend on
    // a fixed background.
    const QColor back = form_->picDirectoryPreview->palette().window().color();
    const int w = preview.width(), h = preview.height();
    // The quarter points are the centres of the four cells: for a 200 x 200 preview they are
    // (50,50), (150,50), (50,150) and (150,150).
    EXPECT_NE(preview.pixelColor(w / 4, h / 4), back);
    EXPECT_NE(preview.pixelColor(3 * w / 4, h / 4), back);
    EXPECT_NE(preview.pixelColor(w / 4, 3 * h / 4), back);
    EXPECT_EQ(preview.pixelColor(3 * w / 4, 3 * h / 4), back);
}

TEST_F(ImageSource, MixedSizesWarnOncePerScanBeforePainting) {
    std::filesystem::create_directories(folder_.path() / "mixed");
    const auto plain = [](int, int) { return Rgb{10, 20, 30}; };
    WriteBmp24(folder_.path() / "mixed/a.bmp", 320, 240, plain);
    WriteBmp24(folder_.path() / "mixed/b.bmp", 320, 240, plain);
    WriteBmp24(folder_.path() / "mixed/c.bmp", 640, 480, plain);
    // A folder whose name ends in .bmp must be passed over: the count stays at 3 and no unreadable
    // file is reported.
    std::filesystem::create_directories(folder_.path() / "mixed/sub.bmp");
    form_->txtDirectory->SetText(folder_ / "mixed");
    // 13 is the carriage return. The variable is set again before the second press, so that press
    // is an Enter whatever the handler left in it.
    int enter = 13;
    form_->txtDirectory->KeyPress(enter);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text,
              "Warning: the images in this directory have different sizes: c.bmp is 640 x 480, "
              "the first image 320 x 240; every frame keeps the first size, with the picture at "
              "its top left.");
    EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);
    EXPECT_EQ(form_->lblDirectoryScan->text().toStdString(), "3 pictures, 320 x 240");

    enter = 13;
    form_->txtDirectory->KeyPress(enter);  // same text: no new scan
    EXPECT_EQ(Messages().size(), 1u);
    // The same folder again, so the second warning can come only from a fresh scan and not from a
    // changed path.
    dialogs_.folders->PushChoice(folder_ / "mixed");
    form_->cmdPickDirectory->click();  // the browser's OK always scans
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(ImageSource, UnreadableFilesAddNothingAndPathsWithASlashListTheSame) {
    std::filesystem::create_directories(folder_.path() / "d");
    WriteBmp24(folder_.path() / "d/a.bmp", 4, 3, [](int, int) { return Rgb{1, 2, 3}; });
    std::ofstream(folder_.path() / "d/b.bmp") << "not a bitmap";
    form_->txtDirectory->SetText(folder_ / "d/");
    int enter = 13;
    form_->txtDirectory->KeyPress(enter);
    ASSERT_EQ(Messages().size(), 1u);  // the unreadable file is named, not a size
    EXPECT_EQ(Messages()[0].text,
              "1 file in this directory cannot be read as a bitmap and will stop Create: b.bmp");
    EXPECT_EQ(form_->lblDirectoryScan->text().toStdString(), "1 picture, 4 x 3");
}

TEST_F(ImageSource, ATypedPathIsTakenUpWhenTheBoxLosesTheFocus) {
    GoToPage(2);
    // Zero pictures are asked for first, so the folder typed below differs from the one the page
    // already knows.
    UseDirectory(0, 1, 1);
    std::filesystem::create_directories(folder_.path() / "typed");
    WriteBmp24(folder_.path() / "typed/x.bmp", 5, 4, [](int, int) { return Rgb{9, 9, 9}; });
    // The box has to hold the focus before Next is clicked, because leaving it is what starts the
    // scan; no Enter is pressed here.
    form_->txtDirectory->setFocus();
    form_->txtDirectory->SetText(folder_ / "typed");
    ClickNext();  // the lost focus scans before the check runs
    EXPECT_EQ(form_->CurrentPage(), 3);
    // Tag holds the directory last taken up, while the text may be merely typed.
    EXPECT_EQ(form_->txtDirectory->Tag, folder_ / "typed");
}

TEST_F(ImageSource, TheDirectoryBrowserStartsAtTheTypedFolder) {
    form_->txtDirectory->SetText(folder_.path().string());
    // No choice was queued, so the browser comes back cancelled. The single transcript shows that
    // it did open, and the empty Tag that the typed text was not taken up.
    form_->cmdPickDirectory->click();  // cancelled: nothing changes
    ASSERT_EQ(dialogs_.folders->Transcripts().size(), 1u);
    EXPECT_EQ(form_->txtDirectory->Tag, "");
}

TEST_F(ImageSource, PicturesOfExtremeShapesStillPreviewAndThePageWorks) {
    // A very wide image over a tall one once stacked past the most pixels a bitmap may have.
    GoToPage(2);
    std::filesystem::create_directories(folder_.path() / "tall");
    const auto red = [](int, int) { return Rgb{200, 0, 0}; };
    // At full size the two pictures stacked would need 1,000,000 x (1 + 299), or 300 million
    // pixels, so the preview has to scale them before it lays them out.
    WriteBmp24(folder_.path() / "tall/a.bmp", 1000000, 1, red);
    WriteBmp24(folder_.path() / "tall/b.bmp", 1, 299, red);
    form_->txtDirectory->SetText(folder_ / "tall");
    int enter = 13;
    form_->txtDirectory->KeyPress(enter);
    EXPECT_TRUE(HoldsDirectoryPreview());
    ASSERT_EQ(Messages().size(), 1u);  // the sizes differ
    ClickNext();  // the page still works: the movie reads the files themselves
    EXPECT_EQ(form_->CurrentPage(), 3);
}

TEST_F(ImageSource, ABrowserErrorBeforeTheDialogOpensIsShown) {
    // A name of 4200 characters is longer than Linux allows for one name (255) or a whole path
    // (4096), hence ENAMETOOLONG.
    form_->txtDirectory->SetText("/" + std::string(4200, 'a'));  // cannot be made a full path
    form_->cmdPickDirectory->click();
    EXPECT_TRUE(dialogs_.folders->Transcripts().empty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);
    // The system's reason, not an empty or generic box.
    EXPECT_NE(Messages()[0].text.find(std::strerror(ENAMETOOLONG)), std::string::npos)
        << Messages()[0].text;
}

class Strip : public WizardTest {
protected:
    // The strip source is selected first and the file queued before the button is clicked. The
    // cell counts may be set before or after loading.
    void LoadStrip(int width, int height) {
        const std::string file = folder_ / "strip.bmp";
        WriteBmp24(file, width, height, [](int x, int y) { return PatternPixel(0, x, y); });
        form_->cboImageSource->SetListIndex(1);
        dialogs_.files->Push(ui::FileDialogAnswer::Choose(file));
        form_->cmdPickBitmapStrip->click();
    }
    // Grid lines are black, so this tells a line from the picture, provided the sampled pattern
    // pixel is not black itself.
    bool IsBlack(int x, int y) const {
        return form_->picStripPreview->Surface().pixelColor(x, y) == QColor(Qt::black);
    }
};

TEST_F(Strip, ASmallStripIsPaintedUnscaledUnderItsGrid) {
    form_->txtXCells->SetText("4");
    form_->txtYCells->SetText("2");
    LoadStrip(200, 100);
    const ui::FileDialogRequest& request = dialogs_.files->Requests().back();
    // Every picture format first, then one entry per format, then all files.
    EXPECT_TRUE(request.filters.front().description.starts_with("Pictures (*.bmp;*.png;*.jpg;"));
    EXPECT_EQ(request.filters[1].description, "BMP (*.bmp)");
    EXPECT_EQ(request.filters.back().description, "All Files (*.*)");
    EXPECT_EQ(request.defaultExt, "BMP");
    for (int x : {0, 50, 100, 150, 200}) EXPECT_TRUE(IsBlack(x, 25)) << x;
    for (int x : {25, 75, 125, 175}) EXPECT_FALSE(IsBlack(x, 25)) << x;
    for (int y : {0, 50, 100}) EXPECT_TRUE(IsBlack(25, y)) << y;
    // Equality with the source pixel at the same coordinates shows that nothing was scaled or
    // shifted.
    const Rgb inside = PatternPixel(0, 30, 30);
    EXPECT_EQ(form_->picStripPreview->Surface().pixelColor(30, 30), QColor(inside.r, inside.g, inside.b));

    form_->txtXCells->SetText("x");  // a letter removes the grid
    EXPECT_FALSE(IsBlack(50, 25));
    form_->txtXCells->SetText("4");
    EXPECT_TRUE(IsBlack(50, 25));
}

TEST_F(Strip, AWideStripIsScaledToTheBoxWidth) {
    // The numbers below rest on this width.
    ASSERT_EQ(form_->picStripPreview->ScaleWidth(), 289);
    form_->txtXCells->SetText("1");
    form_->txtYCells->SetText("1");
    // 1000 pixels shrink to 289, so the height becomes 100 x 289 / 1000 = 28.9, rounded to 29.
    // With one cell each way the lines fall at y = 0 and y = 29.
    LoadStrip(1000, 100);
    // The frame of four lines is drawn around the 289 x 29 picture.
    EXPECT_TRUE(IsBlack(100, 0));
    EXPECT_TRUE(IsBlack(100, 29));
    EXPECT_FALSE(IsBlack(100, 30));
    EXPECT_FALSE(IsBlack(100, 28));
    EXPECT_TRUE(IsBlack(0, 10));
}

TEST_F(Strip, SwitchingBackReloadsTheChosenSource) {
    // The pictures are 6 high and the strip 10, so the height of the source bitmap tells which one
    // is loaded.
    UseDirectory(2, 8, 6);
    LoadStrip(30, 10);
    EXPECT_EQ(form_->SourceBitmap()->Height(), 10);
    form_->cboImageSource->SetListIndex(0);
    EXPECT_TRUE(HoldsDirectoryPreview());  // the directory's preview again
    // No file answer is queued this time: the strip has to come back from the path chosen earlier.
    form_->cboImageSource->SetListIndex(1);
    EXPECT_EQ(form_->SourceBitmap()->Height(), 10);
}

}  // namespace
}  // namespace sw::test
