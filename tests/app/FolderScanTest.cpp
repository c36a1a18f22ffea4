#include <QApplication>
#include <filesystem>

#include "WizardFixture.h"
#include "app/ImageSourcePage.h"
#include "gdi/cBmp.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;

class FolderScan : public WizardTest {
protected:
    // `count` copies of one w x h picture (links: thousands cost nothing).
    fs::path FolderOf(int count, int width, int height, Rgb colour) {
        const fs::path folder = folder_.path() / "many";
        fs::create_directories(folder);
        WriteBmp24(folder / "0000.bmp", width, height, [colour](int, int) { return colour; });
        for (int i = 1; i < count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "%04d.bmp", i);
            fs::create_hard_link(folder / "0000.bmp", folder / name);
        }
        return folder;
    }

    void Take(const fs::path& folder) {
        form_->txtDirectory->SetText(folder.string());
        int enter = 13;
        form_->txtDirectory->KeyPress(enter);
    }

    // The share of the preview's pixels that are not its background.
    double PaintedShare() {
        const QImage& preview = form_->picDirectoryPreview->Surface();
        const QColor back = form_->picDirectoryPreview->palette().window().color();
        int64_t painted = 0;
        for (int y = 0; y < preview.height(); ++y) {
            for (int x = 0; x < preview.width(); ++x) painted += preview.pixelColor(x, y) != back;
        }
        return double(painted) / (int64_t(preview.width()) * preview.height());
    }
};

TEST_F(FolderScan, AFolderOfManyPicturesShowsSeveralAtASizeThatCanBeSeen) {
    GoToPage(2);
    Take(FolderOf(60, 640, 480, Rgb{200, 30, 30}));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(form_->lblDirectoryScan->text().toStdString(), "60 pictures, 640 x 480");
    // Sixty pictures stacked into the box were a strip a few pixels wide.
    EXPECT_GT(PaintedShare(), 0.5);
    ClickNext();
    EXPECT_EQ(form_->CurrentPage(), 3);
}

TEST_F(FolderScan, OnePictureIsNamedInTheSingular) {
    GoToPage(2);
    Take(FolderOf(1, 33, 17, Rgb{1, 2, 3}));
    EXPECT_EQ(form_->lblDirectoryScan->text().toStdString(), "1 picture, 33 x 17");
}

// The scan runs on a thread of its own: the window's events are handled while
// it goes on, the page's buttons wait for it, and Cancel stops it.
TEST_F(FolderScan, TheWindowAnswersDuringTheScanAndCancelStopsIt) {
    GoToPage(2);
    const fs::path many = FolderOf(5000, 2, 2, Rgb{9, 9, 9});
    int turns = 0;
    bool nextWasEnabled = true, cancelWasHidden = true, stampWasShown = true;
    std::string countShown;
    form_->Page2().ScanLoop().AfterTurn = [&](const scan::DirectoryScan& scan) {
        if (turns++ > 0 || scan.Finished()) return;
        nextWasEnabled = form_->cmdNext->isEnabled();
        cancelWasHidden = form_->cmdCancelScan->isHidden();
        stampWasShown = !form_->cmdStamp->isHidden();
        countShown = form_->lblDirectoryScan->text().toStdString();
        form_->cmdCancelScan->click();
    };
    Take(many);
    ASSERT_GT(turns, 0) << "the scan finished before the window had a turn";
    EXPECT_FALSE(nextWasEnabled);
    EXPECT_FALSE(cancelWasHidden);
    EXPECT_FALSE(stampWasShown) << "Stamp... makes room for Cancel";
    EXPECT_TRUE(countShown.starts_with("Reading pictures: ") ||
                countShown == "Looking for pictures...")
        << countShown;
    EXPECT_TRUE(form_->cmdNext->isEnabled());
    EXPECT_TRUE(form_->cmdCancelScan->isHidden());
    EXPECT_FALSE(form_->cmdStamp->isHidden());
    EXPECT_EQ(form_->lblDirectoryScan->text().toStdString(),
              "Reading the folder was stopped: choose it again to read it.");
    ClickNext();  // a folder not read is no source
    EXPECT_EQ(form_->CurrentPage(), 2);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().text, "Choose a valid directory containing images.");

    form_->Page2().ScanLoop().AfterTurn = nullptr;
    Messages().clear();
    Take(many);  // the same text again: read, since the stopped scan took nothing up
    EXPECT_EQ(form_->lblDirectoryScan->text().toStdString(), "5000 pictures, 2 x 2");
}

TEST_F(FolderScan, ClosingTheWindowDuringTheScanStopsItAndCloses) {
    GoToPage(2);
    const fs::path many = FolderOf(5000, 2, 2, Rgb{9, 9, 9});
    bool closeRefused = false;
    form_->Page2().ScanLoop().AfterTurn = [&](const scan::DirectoryScan&) {
        if (!closeRefused) closeRefused = !form_->close();
    };
    Take(many);
    EXPECT_TRUE(closeRefused) << "the window went while its scan still ran";
    EXPECT_FALSE(form_->isVisible());
}

}  // namespace
}  // namespace sw::test
