#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
};

const ExitCase kCases[] = {
    // BMPs read by our own reader, one PNG by Qt's, and the colour analysis
    // reading the pictures on a loader thread of its own first.
    {"optimal palette over BMPs and a PNG",
     "-y --dir mixed --bpp 8 --palette optimal --codec 'DIB ' out.avi", 0, ""},
    {"optimal palette with dithering", "-y --dir mixed --bpp 8 --palette optimal --dither fs "
                                       "--codec 'DIB ' out.avi", 0, ""},
    // A bad picture in the middle stops the run while the loader reads ahead.
    {"a bad PNG in the middle of PNGs", "-y --dir pngs --codec 'DIB ' out.avi", 1,
     "pngs/p6.png cannot be read as a bitmap"},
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
    for (const ExitCase& c : kCases) {
        SCOPED_TRACE(c.name);
        for (int run = 0; run < kRuns; ++run) {
            const CommandResult result =
                RunCommand("cd '" + folder_ + "' && '" STILLWEAVE_CLI "' " + c.arguments + " 2>&1");
            ASSERT_EQ(result.status, c.status) << "run " << run << ": " << result.out;
            ASSERT_NE(result.out.find(c.message), std::string::npos) << result.out;
        }
    }
}

}  // namespace
}  // namespace sw::testing
