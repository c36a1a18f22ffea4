#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Picture.h"
#include "TempFolder.h"
#include "gdi/cBmp.h"
#include "quantise/FramePixels.h"
#include "quantise/OptimalPalette.h"
#include "sequencer/FrameSequencer.h"

namespace sw::testing {
namespace {

// How a frame's pixels are coloured.
enum class Colouring {
    kFewShared,     // 40 colours over all frames: the palette is those colours
    kSplitByHalf,   // 12 colours in the upper rows, 12 others below: 24 in all
    kMany,          // a different colour almost everywhere
};

std::vector<uint8_t> ColourAt(Colouring colouring, int32_t n, int32_t x, int32_t y) {
    switch (colouring) {
        case Colouring::kFewShared: {
            const int32_t k = (n * 7 + x + 9 * y) % 40;
            return {uint8_t(10 + k), uint8_t(200 - 3 * k), uint8_t(5 * k)};
        }
        case Colouring::kSplitByHalf: {
            const int32_t k = (n + x) % 12 + (y < 3 ? 0 : 12);
            return {uint8_t(9 * k), uint8_t(250 - 9 * k), uint8_t(77)};
        }
        case Colouring::kMany: {
            const uint32_t v = uint32_t(n * 7919 + x * 104729 + y * 1299709) * 2654435761u;
            return {uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        }
    }
    return {};
}

std::vector<uint32_t> Entries(const std::vector<gdi::RGBQUAD>& palette) {
    std::vector<uint32_t> entries;  // in the palette's own order
    for (const gdi::RGBQUAD& e : palette) {
        entries.push_back(uint32_t(e.rgbRed) << 16 | uint32_t(e.rgbGreen) << 8 | e.rgbBlue);
    }
    return entries;
}

// The analysis shares each frame's counting with a second thread and reads a
// file's packed rows in place; its palette must be, entry for entry and in
// order, that of one histogram fed every frame's pixels as the movie shows
// them. Frames of 9 x 7: rows padded, halves of unequal size.
TEST(SharedAnalysisTest, PaletteEqualsOnePassOverEveryPixel) {
    const struct {
        const char* name;
        Colouring colouring;
        int colours;
        bool deflicker;
    } cases[] = {
        {"exact colours", Colouring::kFewShared, 256, false},
        {"exact colours, deflickered", Colouring::kFewShared, 256, true},
        {"halves overflow together", Colouring::kSplitByHalf, 16, false},
        {"many colours", Colouring::kMany, 256, false},
        {"many colours, deflickered", Colouring::kMany, 64, true},
    };
    constexpr int32_t kWidth = 9, kHeight = 7, kFrames = 6;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = MakeTempDirectory("shared-analysis");
        for (int32_t n = 1; n <= kFrames; ++n) {
            Picture picture{kWidth, kHeight, {}};
            for (int32_t y = 0; y < kHeight; ++y) {
                for (int32_t x = 0; x < kWidth; ++x) {
                    const std::vector<uint8_t> bgr = ColourAt(c.colouring, n, x, y);
                    picture.bgr.insert(picture.bgr.end(), bgr.begin(), bgr.end());
                }
            }
            WriteBmpFile(folder + "/f" + std::to_string(n) + ".bmp", picture);
        }
        const auto sequencer = [&] {
            FrameSequencer frames = FrameSequencer::ForDirectory(folder);
            if (c.deflicker) frames.SetDeflicker(deflicker::Settings{3, std::nullopt});
            return frames;
        };

        quantise::ColourHistogram onePass(c.colours);
        FrameSequencer reference = sequencer();
        quantise::FramePixels pixels;
        for (int32_t n = 1; const std::unique_ptr<cBmp> frame = reference.GetFrame(n); ++n) {
            onePass.Add(pixels.Read(*frame), frame->Width(), frame->Height());
        }
        const std::vector<uint32_t> expected = Entries(onePass.Palette());

        FrameSequencer analysed = sequencer();
        EXPECT_EQ(Entries(quantise::OptimalPalette(analysed, c.colours)), expected);
        if (c.colouring == Colouring::kSplitByHalf) {
            EXPECT_LE(expected.size(), 16u);
        }
        std::filesystem::remove_all(folder);
    }
}

// Histograms of parts merged give the palette of one over the whole, even
// when no part alone holds more colours than the palette but all do.
TEST(SharedAnalysisTest, MergedHistogramsGiveThePaletteOfOne) {
    const struct {
        const char* name;
        int distinct, colours;
    } cases[] = {{"exact", 30, 64}, {"union overflows", 40, 32}, {"each overflows", 600, 256}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> pixels;
        for (int i = 0; i < c.distinct * 3; ++i) {
            const uint32_t k = uint32_t(i % c.distinct) * 2654435761u;
            pixels.push_back(0xFF000000u | (k >> 8));
        }
        quantise::ColourHistogram whole(c.colours), first(c.colours), second(c.colours);
        whole.Add(pixels.data(), int32_t(pixels.size()), 1);
        // Halves of the distinct colours, and each colour in one half only.
        const int32_t half = c.distinct / 2;
        for (int32_t i = 0; i < int32_t(pixels.size()); ++i) {
            (i % c.distinct < half ? first : second).Add(&pixels[size_t(i)], 1, 1);
        }
        first.Merge(second);
        EXPECT_EQ(Entries(first.Palette()), Entries(whole.Palette()));
    }
}

}  // namespace
}  // namespace sw::testing
