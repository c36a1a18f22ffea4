/*
 * Runs real scans over folders of small pictures written by Qt and checks the sizes, unreadable
 * names, previews and cancelling they report. A scan starts when it is constructed and works while
 * the test waits, so each test goes through Finish, which polls until the scan is over and then
 * takes the result. A global environment keeps a Qt application object alive around all the tests.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TempFolder.h"
#include "scan/DirectoryScan.h"

namespace sw::scan {
namespace {

namespace fs = std::filesystem;

// Qt's image plugins are looked up through the application object.
class QtEnvironment : public ::testing::Environment {
public:
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are static rather than locals that end with SetUp.
    void SetUp() override {
        static int argc = 1;
        static char name[] = "scan_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QCoreApplication> app_;
};
// The initialiser runs before main, so the environment is registered before the tests start.
// GoogleTest takes ownership of the object and deletes it.
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

using Folder = testing::TempFolder;

// ASSERT_TRUE returns from this helper only, so after a failed save the calling test still goes
// on, already marked as failed.
void SavePicture(const std::string& path, int width, int height, const char* format) {
    // The top half orange, the bottom half blue: a swapped channel or a
    // picture upside down shows.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(200, 120, 40));
    }
    ASSERT_TRUE(image.save(QString::fromStdString(path), format)) << path;
}

// The limit of 60 seconds makes a scan that hangs show up as a failed expectation instead of an
// endless polling loop.
ScanResult Finish(DirectoryScan& scan) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!scan.Finished() && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(scan.Finished());
    return scan.Take();
}

// Each file's size comes from its header; files whose headers refuse them
// are named; the first picture of another size is found; a few pictures are
// scaled down into the preview box.
TEST(DirectoryScan, SizesEachPictureFromItsHeaderAndNamesWhatCannotBeRead) {
    Folder folder;
    SavePicture(folder / "f1.png", 40, 30, "PNG");
    SavePicture(folder / "f2.bmp", 40, 30, "BMP");
    std::ofstream(folder / "f3.png") << "not a picture";
    {
        std::ifstream whole(folder / "f2.bmp", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(whole)), {});
        // Only the end of the file is cut off, so the header is intact but promises more pixel
        // data than follows. Such a picture must count as unreadable.
        std::ofstream(folder / "f4.bmp", std::ios::binary) << bytes.substr(0, bytes.size() - 200);
    }
    SavePicture(folder / "f10.jpg", 20, 10, "JPEG");
    std::ofstream(folder / "notes.txt") << "not listed";

    DirectoryScan scan(folder.path().string(), QSize(16, 16), 4);
    const ScanResult result = Finish(scan);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(scan.Total(), 5);
    EXPECT_EQ(scan.Done(), 5);
    // The number 10 sorts after 4, which puts f10.jpg last; notes.txt is not counted in the total
    // either.
    const std::vector<std::string> names = {"f1.png", "f2.bmp", "f3.png", "f4.bmp", "f10.jpg"};
    EXPECT_EQ(result.names, names);
    // Unreadable files keep their place in sizes, so an index there fits names as well: entry 4 is
    // f10.jpg.
    ASSERT_EQ(result.sizes.size(), 5u);
    EXPECT_EQ(result.sizes[0].width, 40);
    EXPECT_EQ(result.sizes[1].height, 30);
    EXPECT_EQ(result.sizes[4].width, 20);
    EXPECT_EQ(result.unreadable, (std::vector<std::string>{"f3.png", "f4.bmp"}));
    EXPECT_EQ(result.readable, 3);
    EXPECT_EQ(result.first, 0u);
    // The two unreadable files at 2 and 3 do not count as another size; the first real difference
    // is 20 x 10 against 40 x 30.
    EXPECT_EQ(result.firstOdd, 4u);
    ASSERT_EQ(result.previews.size(), 3u);
    for (const QImage& preview : result.previews) {
        EXPECT_LE(preview.width(), 16);
        EXPECT_LE(preview.height(), 16);
        EXPECT_GT(preview.width(), 0);
        // The samples lie one row in from the top and bottom edges, away from the middle where
        // scaling may blend the two colours. The tolerance of 12 leaves room for scaling and for
        // the JPEG's losses.
        const QColor top(preview.pixel(preview.width() / 2, 1));
        const QColor bottom(preview.pixel(preview.width() / 2, preview.height() - 2));
        EXPECT_NEAR(top.red(), 200, 12);
        EXPECT_NEAR(top.blue(), 40, 12);
        EXPECT_NEAR(bottom.red(), 40, 12);
        EXPECT_NEAR(bottom.blue(), 200, 12);
    }
}

TEST(DirectoryScan, AnEmptyFolderGivesNoPictures) {
    Folder folder;
    DirectoryScan scan(folder.path().string(), QSize(16, 16), 4);
    const ScanResult result = Finish(scan);
    EXPECT_TRUE(result.names.empty());
    EXPECT_EQ(result.readable, 0);
    // With no picture there is no index at all, which differs from index 0, the first file.
    EXPECT_FALSE(result.first);
    EXPECT_TRUE(result.previews.empty());
}

// Cancel stops the scan after the file in hand; the result says so and
// decodes no preview.
TEST(DirectoryScan, CancelStopsItAndSaysSo) {
    Folder folder;
    SavePicture(folder / "a.png", 64, 48, "PNG");
    // Together with a.png this makes 401 files, enough work that a scan cancelled at once should
    // not get through them all.
    for (int i = 0; i < 400; ++i) fs::copy_file(folder / "a.png", folder / ("b" + std::to_string(i) + ".png"));
    DirectoryScan scan(folder.path().string(), QSize(16, 16), 4);
    scan.Cancel();
    const ScanResult result = Finish(scan);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.previews.empty());
    // The sizes end where the scan stopped, so a cancelled result holds fewer entries than the
    // folder has pictures.
    EXPECT_LT(result.sizes.size(), 401u);
}

}  // namespace
}  // namespace sw::scan
