#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "MagickFiles.h"

namespace sw::testing {
namespace {

// The mean change of luma from one frame to the next.
double MeanStep(const std::vector<double>& luma) {
    double sum = 0;
    for (size_t i = 1; i < luma.size(); ++i) sum += std::abs(luma[i] - luma[i - 1]);
    return luma.size() > 1 ? sum / double(luma.size() - 1) : 0;
}

class Deflicker : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = MakeTempDirectory("deflicker");
        Convert("-seed 9 -size 64x48 plasma:fractal -depth 8 '" + folder_ + "/base.png'");
        std::filesystem::create_directory(folder_ + "/in");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // 30 pictures of the base, picture i made by `options(i)`.
    void MakePictures(const std::function<std::string(int)>& options) {
        for (int i = 0; i < 30; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/f%02d.png", i);
            Convert("'" + folder_ + "/base.png' " + options(i) + " -depth 8 '" + folder_ + "/in" + name + "'");
        }
    }

    // Each frame's luma in a lossless movie of the pictures.
    std::vector<double> Luma(const std::string& options) {
        const CommandResult run = RunCommand("cd '" + folder_ + "' && '" STILLWEAVE_CLI
                                             "' -y -q --bpp 24 --codec 'DIB ' --dir in " + options +
                                             " movie.avi 2>&1");
        EXPECT_EQ(run.status, 0) << run.out;
        return MeanLumaByFfmpeg(folder_ + "/movie.avi");
    }

    std::string folder_;
};

// Pictures alternately 10% brighter and darker: evened out, the luma
// changes from frame to frame by less than a fifth of what it did.
TEST_F(Deflicker, AlternatingBrightnessIsEvenedOut) {
    MakePictures([](int i) { return i % 2 ? "-evaluate multiply 1.1" : "-evaluate multiply 0.9"; });
    const std::vector<double> plain = Luma("");
    ASSERT_EQ(plain.size(), 30u);
    for (const char* options : {"--deflicker", "--deflicker=9", "--deflicker-region 0,0,32,24"}) {
        SCOPED_TRACE(options);
        const std::vector<double> evened = Luma(options);
        ASSERT_EQ(evened.size(), 30u);
        EXPECT_LE(MeanStep(evened), 0.2 * MeanStep(plain))
            << "from " << MeanStep(plain) << " to " << MeanStep(evened);
    }
}

// Pictures of one brightness (the same pixels, moved) keep it, each frame
// within a level of the plain movie's.
TEST_F(Deflicker, ASteadySetStaysAsItIs) {
    MakePictures([](int i) { return "-roll +" + std::to_string(i * 2) + "+" + std::to_string(i); });
    const std::vector<double> plain = Luma("");
    const std::vector<double> evened = Luma("--deflicker");
    ASSERT_EQ(plain.size(), 30u);
    ASSERT_EQ(evened.size(), 30u);
    for (size_t i = 0; i < plain.size(); ++i) EXPECT_NEAR(evened[i], plain[i], 1.0) << "frame " << i;
}

}  // namespace
}  // namespace sw::testing
