#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "MagickFiles.h"
#include "Picture.h"

namespace sw::testing {
namespace {

// A program whose pictures were read on a loader thread once ended at exit
// with "corrupted double-linked list" (status 134) after writing its movie:
// Qt took that thread, the first to use it, for its main thread. Each folder
// is run many times because the damage depends on the heap's layout.
constexpr int kRuns = 5;

struct ExitCase {
    const char* name;
    const char* arguments;
    int status;
    const char* message;  // part of standard error
    size_t frames;  // the movie's, when the run succeeds; a failed one leaves the earlier movie
};

const ExitCase kCases[] = {
    // BMPs read by our own reader, one PNG by Qt's, and the colour analysis
    // reading the pictures on a loader thread of its own first.
    {"optimal palette over BMPs and a PNG",
     "-y --dir mixed --bpp 8 --palette optimal --codec 'DIB ' out.avi", 0, "", 13},
    {"optimal palette with dithering", "-y --dir mixed --bpp 8 --palette optimal --dither fs "
                                       "--codec 'DIB ' out.avi", 0, "", 13},
    // A bad picture in the middle stops the run while the loader reads ahead.
    {"a bad PNG in the middle of PNGs", "-y --dir pngs --codec 'DIB ' out.avi", 1,
     "pngs/p6.png cannot be read as a bitmap", 0},
};

class CliExitTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTempDirectory("cliexit");
        std::filesystem::create_directories(folder_ + "/mixed");
        std::filesystem::create_directories(folder_ + "/pngs");
        for (uint32_t i = 1; i <= 12; ++i) {
            WriteBmpFile(folder_ + "/mixed/f" + std::to_string(i) + ".bmp", PatternPicture(320, 240, i));
        }
        Convert("-size 16x16 gradient:red-blue -alpha set -channel A -evaluate set 50% 'PNG32:" +
                folder_ + "/mixed/z.png'");
        for (int i = 1; i <= 12; ++i) {
            Convert("-seed " + std::to_string(i) + " -size 64x48 plasma:fractal 'PNG24:" + folder_ +
                    "/pngs/p" + std::to_string(i) + ".png'");
        }
        std::vector<uint8_t> cut = ReadBytes(folder_ + "/pngs/p6.png");
        cut.resize(300);
        WriteBytes(folder_ + "/pngs/p6.png", cut);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string folder_;
};

TEST_F(CliExitTest, RunsEndWithTheirOwnStatusEveryTime) {
    std::vector<uint8_t> earlier;  // the movie at the output before each run
    for (const ExitCase& c : kCases) {
        SCOPED_TRACE(c.name);
        for (int run = 0; run < kRuns; ++run) {
            const CommandResult result =
                RunCommand("cd '" + folder_ + "' && '" STILLWEAVE_CLI "' " + c.arguments + " 2>&1");
            ASSERT_EQ(result.status, c.status) << "run " << run << ": " << result.out;
            ASSERT_NE(result.out.find(c.message), std::string::npos) << result.out;
            // The status stands for the movie: whole after a success, the
            // earlier one untouched after a failure.
            const std::vector<uint8_t> movie = ReadBytes(folder_ + "/out.avi");
            if (c.status == 0) {
                EXPECT_EQ(DecodeWithFfmpeg(folder_ + "/out.avi", 320, 240).size(), c.frames) << "run " << run;
            } else {
                EXPECT_TRUE(movie == earlier) << "run " << run;
            }
            earlier = movie;
        }
    }
}

}  // namespace
}  // namespace sw::testing
