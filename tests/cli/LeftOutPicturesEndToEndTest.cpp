#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "MagickFiles.h"

namespace sw::testing {
namespace {

const std::vector<int> kReds = {30, 90, 150, 210, 250};  // the red of f0.png, f1.png, ...

class LeftOutPictures : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = MakeTempDirectory("leftout"); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // f<n>.png of red level kReds[n]; "bad" ones hold text instead.
    void AddPictures(const std::vector<int>& numbers, const std::vector<int>& bad = {}) {
        for (const int n : numbers) {
            const std::string path = folder_ + "/f" + std::to_string(n) + ".png";
            Convert("-size 16x16 'xc:rgb(" + std::to_string(kReds[size_t(n)]) + ",0,0)' '" + path + "'");
        }
        for (const int n : bad) std::ofstream(folder_ + "/f" + std::to_string(n) + ".png") << "no picture";
    }

    CommandResult Run(const std::string& options) {
        return RunCommand("cd '" + folder_ + "' && '" STILLWEAVE_CLI
                          "' -y -q --bpp 24 --codec 'DIB ' -o movie.avi " + options + " 2>&1");
    }

    std::string Shown() {
        return PicturesShownByRed(DecodeAsShownByFfmpeg(folder_ + "/movie.avi", 16, 16, "25/1"), kReds);
    }

    std::string folder_;
};

// Each source leaves the bad pictures out, names each with why, and counts
// them at the end; the movie holds the others in their order.
TEST_F(LeftOutPictures, EachSourceNamesThePicturesItLeavesOut) {
    AddPictures({0, 2, 4}, {1, 3});
    const std::string bad1 = "f1.png cannot be read as a bitmap: the file is not a bitmap; left out.\n";
    const std::string bad3 = "f3.png cannot be read as a bitmap: the file is not a bitmap; left out.\n";
    const struct {
        std::string source;
        std::string named;  // the folder's part of each name
    } cases[] = {
        {"--dir .", "./"},
        {"--pattern f%d.png", ""},
        {"f0.png f1.png f2.png f3.png f4.png", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const CommandResult run = Run("--skip-unreadable " + c.source);
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out, "stillweave-cli: Warning: " + c.named + bad1 + "stillweave-cli: Warning: " +
                               c.named + bad3 +
                               "stillweave-cli: 2 pictures that cannot be read were left out.\n");
        EXPECT_EQ(Shown(), "0 2 4 ");
    }
}

// Without the option a bad picture still stops the run, and the message
// says how to go on past it; with it, a source of nothing but bad pictures
// makes no movie.
TEST_F(LeftOutPictures, WithoutTheOptionABadPictureStopsTheRun) {
    AddPictures({0}, {1});
    const struct {
        std::string options;
        std::string out;
    } cases[] = {
        {"--dir .",
         "stillweave-cli: ./f1.png cannot be read as a bitmap: the file is not a bitmap\n"
         "stillweave-cli: --skip-unreadable leaves such pictures out and goes on.\n"},
        {"--skip-unreadable f1.png f1.png",
         "stillweave-cli: Warning: f1.png cannot be read as a bitmap: the file is not a bitmap; left out.\n"
         "stillweave-cli: 1 picture that cannot be read was left out.\n"
         "stillweave-cli: There are no images to make a movie from.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const CommandResult run = Run(c.options);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, c.out);
        EXPECT_FALSE(std::filesystem::exists(folder_ + "/movie.avi"));
    }
}

// A pattern with --fill-gaps goes on to its highest number, each missing
// number showing the frame before it, each run of them named once.
TEST_F(LeftOutPictures, FillGapsRepeatsTheFrameBeforeEachMissingNumber) {
    const struct {
        std::vector<int> present;
        std::string options;
        std::string shown;
        std::string warnings;
    } cases[] = {
        {{0, 1, 2}, "--fill-gaps --pattern f%d.png", "0 1 2 ", ""},
        {{0, 2}, "--fill-gaps --pattern f%d.png", "0 0 2 ",
         "stillweave-cli: Warning: f1.png is missing; f0.png stands in for it.\n"},
        {{1, 4}, "--fill-gaps --pattern f%d.png", "1 1 1 4 ",
         "stillweave-cli: Warning: f2.png to f3.png are missing; f1.png stands in for them.\n"},
        {{0, 2, 4}, "--fill-gaps --start-number 2 --pattern f%d.png", "2 2 4 ",
         "stillweave-cli: Warning: f3.png is missing; f2.png stands in for it.\n"},
        {{0, 2}, "--pattern f%d.png", "0 ", ""},  // without the option: to the first gap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options + " over " + std::to_string(c.present.size()) + " files");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        AddPictures(c.present);
        const CommandResult run = Run(c.options);
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out, c.warnings);
        EXPECT_EQ(Shown(), c.shown);
    }
}

}  // namespace
}  // namespace sw::testing
