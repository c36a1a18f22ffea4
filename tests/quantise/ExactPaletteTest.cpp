#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "quantise/OptimalPalette.h"

namespace sw::quantise {
namespace {

// `count` colours that crowd into few neighbouring cells of colour space
// (steps of one in red and green), each repeated a different number of times
// over a picture, as pixel art and flat graphics hold them.
std::vector<uint32_t> CrowdedColours(int count) {
    std::vector<uint32_t> colours;
    for (int i = 0; i < count; ++i) {
        colours.push_back(0xFF000000u | uint32_t(100 + i / 16) << 16 | uint32_t(40 + i % 16) << 8 | 7u);
    }
    return colours;
}

std::vector<uint32_t> PictureOf(const std::vector<uint32_t>& colours) {
    std::vector<uint32_t> pixels;
    for (size_t i = 0; i < colours.size(); ++i) pixels.insert(pixels.end(), 1 + i % 5, colours[i]);
    return pixels;
}

std::vector<uint32_t> ColoursOf(const std::vector<gdi::RGBQUAD>& palette) {
    std::vector<uint32_t> colours;
    for (const gdi::RGBQUAD& e : palette) {
        colours.push_back(0xFF000000u | uint32_t(e.rgbRed) << 16 | uint32_t(e.rgbGreen) << 8 | e.rgbBlue);
    }
    return colours;
}

// Pictures of no more colours than the palette holds get those very colours;
// with more than that the palette still holds no more than asked for.
TEST(ExactPaletteTest, FewColoursAreThePaletteItself) {
    const struct {
        int distinct, colours;
        bool exact;
    } cases[] = {{212, 256, true}, {256, 256, true}, {16, 16, true}, {2, 2, true}, {3, 256, true},
                 {17, 16, false}, {300, 256, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.distinct << " colours into " << c.colours);
        const std::vector<uint32_t> colours = CrowdedColours(c.distinct);
        const std::vector<uint32_t> pixels = PictureOf(colours);
        ColourHistogram histogram(c.colours);
        // Split over two pictures: the colours of every picture count.
        const int32_t half = int32_t(pixels.size() / 2);
        histogram.Add(pixels.data(), half, 1);
        histogram.Add(pixels.data() + half, int32_t(pixels.size()) - half, 1);
        std::vector<uint32_t> palette = ColoursOf(histogram.Palette());
        if (c.exact) {
            std::vector<uint32_t> expected = colours;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(palette, expected);  // in order of value
        } else {
            EXPECT_GT(palette.size(), 0u);
            EXPECT_LE(palette.size(), size_t(c.colours));
        }
    }
}

}  // namespace
}  // namespace sw::quantise
