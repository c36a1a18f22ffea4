/*
 * Compares the built-in palettes, entry by entry, with lists the tests work out themselves. The
 * fixed 16 colours are written out in full, while the larger palettes are computed from their
 * colour cubes. The 16-colour list also supplies both ends of the expected web-safe palette, so
 * its order matters to more than one test.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "PaletteColours.h"
#include "palette/cPalette.h"

namespace {

using Rgb = Colours::value_type;

void ExpectColours(const sw::cPalette& palette, const std::vector<Rgb>& expected) {
    const std::vector<Rgb> actual = ColoursOf(palette);
    // Stops this helper before the loop could index past the shorter list; the calling test still
    // carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "entry " << i;
}

void ExpectReservedBytesZero(const sw::cPalette& palette) {
    std::vector<sw::gdi::RGBQUAD> quads(static_cast<size_t>(palette.Count()),
                                        sw::gdi::RGBQUAD{1, 1, 1, 0xAA});
    palette.CopyToRGBQuads(quads);
    for (const auto& q : quads) EXPECT_EQ(q.rgbReserved, 0);
}

const std::vector<Rgb> kSixteen = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

TEST(StandardPalettes, SixteenColourIsTheFixedList) {
    sw::cPalette palette;
    palette.Create16Colour();
    ExpectColours(palette, kSixteen);
    ExpectReservedBytesZero(palette);
}

TEST(StandardPalettes, HalfToneIsTheFiveLevelCubeThenBlack) {
    const int levels[] = {0, 64, 128, 192, 255};
    std::vector<Rgb> expected(256, Rgb{0, 0, 0});
    // Red varies fastest. The cube fills 5 * 5 * 5 = 125 entries, the last being 25 * 4 + 5 * 4 +
    // 4 = 124, white; entries 125 to 255 stay black.
    for (int b = 0; b < 5; ++b)
        for (int g = 0; g < 5; ++g)
            for (int r = 0; r < 5; ++r) expected[25 * b + 5 * g + r] = {levels[r], levels[g], levels[b]};

    sw::cPalette palette;
    palette.CreateHalfTone();
    ExpectColours(palette, expected);
    EXPECT_EQ(ColoursOf(palette)[1], (Rgb{64, 0, 0}));
    EXPECT_EQ(ColoursOf(palette)[5], (Rgb{0, 64, 0}));
    EXPECT_EQ(ColoursOf(palette)[124], (Rgb{255, 255, 255}));
    ExpectReservedBytesZero(palette);
}

// Built from the description of the palette rather than from the code's
// corner test: a corner is a colour whose every component is 0 or 255.
std::vector<Rgb> ExpectedWebSafe() {
    std::vector<Rgb> expected(256, Rgb{0, 0, 0});
    for (int i = 1; i <= 7; ++i) expected[i] = kSixteen[i];
    for (int i = 0; i < 8; ++i) expected[248 + i] = kSixteen[8 + i];
    const auto corner = [](int c) { return c == 0 || c == 255; };
    // The cube has 6 * 6 * 6 = 216 colours. Its 8 corners are skipped because the base colours
    // already hold them, at 0 and 249 to 255, so 208 remain and fill entries 8 to 215.
    size_t next = 8;
    for (int b = 0; b <= 255; b += 51)
        for (int g = 0; g <= 255; g += 51)
            for (int r = 0; r <= 255; r += 51)
                if (!(corner(r) && corner(g) && corner(b))) expected[next++] = {r, g, b};
    EXPECT_EQ(next, 216u);
    // Entry 216 stays black; the greys climb in steps of 8 to 248 at entry 247, just below the
    // second half of the base colours.
    for (int k = 1; k <= 31; ++k) expected[216 + k] = {8 * k, 8 * k, 8 * k};
    return expected;
}

TEST(StandardPalettes, WebSafeIsBaseColoursCubeAndGreys) {
    sw::cPalette palette;
    palette.CreateWebSafe();
    ExpectColours(palette, ExpectedWebSafe());

    const std::vector<Rgb> c = ColoursOf(palette);
    EXPECT_EQ(c[8], (Rgb{51, 0, 0}));
    // Red 51 to 204 takes entries 8 to 11, and pure red is a corner, so the next green level
    // begins at 12.
    EXPECT_EQ(c[12], (Rgb{0, 51, 0}));
    EXPECT_EQ(c[215], (Rgb{204, 255, 255}));
    EXPECT_EQ(c[216], (Rgb{0, 0, 0}));
    EXPECT_EQ(c[217], (Rgb{8, 8, 8}));
    EXPECT_EQ(c[247], (Rgb{248, 248, 248}));
    EXPECT_EQ(c[248], (Rgb{128, 128, 128}));
    ExpectReservedBytesZero(palette);
}

TEST(StandardPalettes, MonoIsBlackAndWhite) {
    sw::cPalette palette;
    palette.CreateMono();
    ExpectColours(palette, {{0, 0, 0}, {255, 255, 255}});
}

TEST(StandardPalettes, EachCreateReplacesEveryEntry) {
    sw::cPalette palette;
    // 300 entries exceed the 256 of the web-safe palette, so any left behind would show in the
    // size check.
    for (int i = 0; i < 300; ++i) palette.Add(7, 7, 7);
    palette.CreateWebSafe();
    ExpectColours(palette, ExpectedWebSafe());
    palette.CreateMono();
    EXPECT_EQ(palette.Count(), 2);
    palette.Create16Colour();
    ExpectColours(palette, kSixteen);
}

}  // namespace
