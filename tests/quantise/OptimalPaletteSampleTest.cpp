#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "Picture.h"
#include "gdi/cBmp.h"
#include "quantise/OptimalPalette.h"
#include "sequencer/FrameSequencer.h"

namespace sw::testing {
namespace {

constexpr int32_t kFrames = 300;

// Frame n's one colour (blue, green, red): black for the first hundred, green
// for the second, red for the third, and blue for the last frame alone, so a
// palette shows which part of the movie it saw.
std::vector<uint8_t> ColourOfFrame(int32_t n) {
    if (n == kFrames) return {255, 0, 0};
    if (n > 200) return {0, 0, 255};
    if (n > 100) return {0, 255, 0};
    return {0, 0, 0};
}

Picture Plain(int32_t width, int32_t height, const std::vector<uint8_t>& bgr) {
    Picture picture{width, height, {}};
    for (int32_t i = 0; i < width * height; ++i) {
        picture.bgr.insert(picture.bgr.end(), bgr.begin(), bgr.end());
    }
    return picture;
}

std::vector<std::vector<uint8_t>> ColoursOf(const std::vector<gdi::RGBQUAD>& palette) {
    std::vector<std::vector<uint8_t>> colours;
    for (const gdi::RGBQUAD& e : palette) colours.push_back({e.rgbBlue, e.rgbGreen, e.rgbRed});
    std::sort(colours.begin(), colours.end());
    return colours;
}

class OptimalPaletteSample : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = MakeTempDirectory("sample"); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    FrameSequencer Directory() {
        for (int32_t n = 1; n <= kFrames; ++n) {
            WriteBmpFile(folder_ + "/f" + std::to_string(n) + ".bmp", Plain(2, 2, ColourOfFrame(n)));
        }
        return FrameSequencer::ForDirectory(folder_);
    }
    // 30 x 10 cells of one pixel, row by row.
    FrameSequencer Strip() {
        Picture strip{30, 10, {}};
        for (int32_t n = 1; n <= kFrames; ++n) {
            const std::vector<uint8_t> colour = ColourOfFrame(n);
            strip.bgr.insert(strip.bgr.end(), colour.begin(), colour.end());
        }
        return FrameSequencer::ForStrip(MakeBitmap(strip), 30, 10);
    }

    std::string folder_;
};

// A long movie is sampled evenly from its first frame to its last, not
// cut off after the first hundred.
TEST_F(OptimalPaletteSample, ALongMovieIsSampledFromFirstToLastFrame) {
    const std::vector<std::vector<uint8_t>> seen = {
        {0, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 0, 0}};
    for (const bool strip : {false, true}) {
        SCOPED_TRACE(strip ? "strip" : "directory");
        FrameSequencer frames = strip ? Strip() : Directory();
        std::vector<int32_t> done;
        const std::vector<gdi::RGBQUAD> palette =
            quantise::OptimalPalette(frames, 256, [&done](int32_t n, int32_t total) {
                EXPECT_EQ(total, quantise::kSampledFrames);
                done.push_back(n);
                return true;
            });
        EXPECT_EQ(ColoursOf(palette), seen);
        ASSERT_EQ(done.size(), size_t(quantise::kSampledFrames) + 1);
        EXPECT_EQ(done.back(), quantise::kSampledFrames);

        // The sequence itself still starts from its first frame afterwards.
        const std::unique_ptr<cBmp> first = frames.GetFrame(1);
        ASSERT_TRUE(first);
        EXPECT_EQ(ReadBitmap(*first).bgr, Plain(first->Width(), first->Height(), {0, 0, 0}).bgr);
    }
}

TEST_F(OptimalPaletteSample, StoppingTheProgressGivesNoPalette) {
    FrameSequencer frames = Directory();
    int calls = 0;
    const auto palette = quantise::OptimalPalette(frames, 256, [&calls](int32_t, int32_t) {
        return ++calls < 5;
    });
    EXPECT_TRUE(palette.empty());
    EXPECT_EQ(calls, 5);
}

}  // namespace
}  // namespace sw::testing
