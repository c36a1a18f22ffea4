/*
 * Measures and scales brightness on small pictures of one or two flat colours. Filled paints them,
 * Linear works out the expected light of an 8-bit level apart from the tested code, and the gain
 * test reads its result back through MeanLuminance, so a fault there shows in both tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "deflicker/Luminance.h"

namespace sw::deflicker {
namespace {

// A display-format picture of one colour, the left half of another when given.
gdi::Picture Filled(int32_t width, int32_t height, uint32_t bgrx, std::optional<uint32_t> left = {}) {
    gdi::Picture picture = gdi::NewBgrxPicture(width, height);
    for (int32_t y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(picture.Row(y));
        // With width 4, columns 0 and 1 take `left`; an odd width gives the left part the smaller
        // share, as 3 / 2 is 1.
        for (int32_t x = 0; x < width; ++x) row[x] = left && x < width / 2 ? *left : bgrx;
    }
    return picture;
}

// The sRGB decoding curve, a straight line near black and a power above it. Level 128 is 0.502 of
// full scale but only about 0.216 of the light.
double Linear(int level) {
    const double v = level / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

TEST(Luminance, MeanIsRec709OfLinearLightInTheRegion) {
    // Region{1, 1, 90, 90} is cut to columns 1 to 3 of the second row, one white pixel and two
    // black, hence 1.0 / 3.
    const struct {
        const char* name;
        gdi::Picture picture;
        std::optional<Region> region;
        double mean;
    } cases[] = {
        {"white", Filled(4, 2, 0xFFFFFFFF), {}, 1.0},
        {"mid grey", Filled(4, 2, 0xFF808080), {}, Linear(128)},
        {"pure red", Filled(4, 2, 0xFFFF0000), {}, 0.2126},
        {"pure green", Filled(4, 2, 0xFF00FF00), {}, 0.7152},
        {"half white, half black", Filled(4, 2, 0xFF000000, 0xFFFFFFFF), {}, 0.5},
        {"the white half alone", Filled(4, 2, 0xFF000000, 0xFFFFFFFF), Region{0, 0, 2, 2}, 1.0},
        {"a region reaching out", Filled(4, 2, 0xFF000000, 0xFFFFFFFF), Region{1, 1, 90, 90}, 1.0 / 3},
        {"a region outside: the whole frame", Filled(4, 2, 0xFF000000, 0xFFFFFFFF), Region{9, 9, 2, 2}, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mean = MeanLuminance(c.picture, c.region);
        ASSERT_TRUE(mean);
        EXPECT_NEAR(*mean, c.mean, 1e-4);
    }
    // No pixels means no mean: an empty optional, not the 0 that black would give.
    EXPECT_FALSE(MeanLuminance(gdi::Picture{}, {}));
}

// Every channel scaled alike in linear light: the mean follows the gain,
// the colour's linear proportions stay, white clips, and 1 changes nothing.
TEST(Luminance, GainScalesLinearLightAndKeepsTheHue) {
    gdi::Picture picture = Filled(3, 3, 0xFF604020);  // red 0x60, green 0x40, blue 0x20
    const double before = *MeanLuminance(picture, {});
    ApplyGain(picture, 1.5);
    EXPECT_NEAR(*MeanLuminance(picture, {}), before * 1.5, 0.02 * before);  // 8-bit levels
    // Pixel 1 of the middle row, four bytes in; its bytes run blue, green, red and a fourth that
    // the gain must leave alone.
    const uint8_t* pixel = picture.Row(1) + 4;
    EXPECT_NEAR(Linear(pixel[2]) / Linear(pixel[1]), Linear(0x60) / Linear(0x40), 0.03);
    EXPECT_NEAR(Linear(pixel[0]) / Linear(pixel[1]), Linear(0x20) / Linear(0x40), 0.03);
    EXPECT_EQ(pixel[3], 0xFF);

    gdi::Picture white = Filled(2, 2, 0xFFF0F0F0);
    // 0xF0 is about 0.87 in linear light, so three times that is beyond 1 and ends at 0xFF.
    ApplyGain(white, 3);
    EXPECT_EQ(*reinterpret_cast<const uint32_t*>(white.Row(0)), 0xFFFFFFFFu);

    gdi::Picture same = Filled(2, 2, 0xFF123456);
    ApplyGain(same, 1);
    EXPECT_EQ(*reinterpret_cast<const uint32_t*>(same.Row(1)), 0xFF123456u);
}

}  // namespace
}  // namespace sw::deflicker
