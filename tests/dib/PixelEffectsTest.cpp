/*
 * Checks the effects that recolour a section through its colour table, the HLS conversion, and the
 * random pixel fill. The colour tests put known colours into table entries, run an effect and
 * compare the entries afterwards; pixel indices play no part. Effects change the section's table
 * but not the colours waiting for the next blit, so a later LoadPictureBlt brings the old ones
 * back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "DibFixtures.h"
#include "dib/Hls.h"
#include "dib/cDIBSection256.h"
#include "platform/runtime/Error.h"

namespace {

using sw::gdi::COLORREF;
using sw::gdi::RGB;

// A 2 x 2 section whose first entries are the given colours; the rest of
// the table is the grey ramp.
class ColourEffects : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dib.Create(2, 2)); }

    void SetColours(const std::vector<COLORREF>& colours) {
        for (size_t i = 0; i < colours.size(); ++i) dib.SetColor(static_cast<int32_t>(i), colours[i]);
    }
    std::vector<int32_t> Table() const {
        std::vector<int32_t> table;
        for (int32_t i = 0; i < 256; ++i) table.push_back(dib.Color(i));
        return table;
    }

    struct EffectCase {
        COLORREF before;
        COLORREF after;
    };

    // Puts the cases' colours into the first entries, runs the effect and
    // checks each entry's new colour.
    void ExpectEffect(void (*effect)(sw::cDIBSection256&), const std::vector<EffectCase>& cases) {
        // All entries are set first and the effect then runs once, so a list may hold at most 256
        // cases.
        for (size_t i = 0; i < cases.size(); ++i) dib.SetColor(static_cast<int32_t>(i), cases[i].before);
        effect(dib);
        for (size_t i = 0; i < cases.size(); ++i) {
            EXPECT_EQ(static_cast<COLORREF>(dib.Color(static_cast<int32_t>(i))), cases[i].after)
                << "entry " << i << " was " << std::hex << cases[i].before;
        }
    }

    sw::cDIBSection256 dib;
};

TEST_F(ColourEffects, InvertComplementsEveryComponent) {
    ExpectEffect([](sw::cDIBSection256& d) { d.Invert(); },
                 {{RGB(0, 0, 0), RGB(255, 255, 255)}, {RGB(1, 128, 254), RGB(254, 127, 1)}});
    EXPECT_EQ(dib.Color(200), 55 + 55 * 256 + 55 * 65536);
}

TEST_F(ColourEffects, GrayScaleWeighsAndRoundsHalfToEven) {
    // The first three cases give the weights: 56.61 / 255 = 0.222 for red, 0.707 for green and
    // 0.071 for blue. So (10, 40, 0) is 2.22 + 28.28 = 30.5, which rounding half up would turn
    // into 31.
    ExpectEffect([](sw::cDIBSection256& d) { d.GrayScale(); },
                 {
                     {RGB(255, 0, 0), RGB(57, 57, 57)},     // 56.61
                     {RGB(0, 255, 0), RGB(180, 180, 180)},  // 180.285
                     {RGB(0, 0, 255), RGB(18, 18, 18)},     // 18.105
                     {RGB(2, 208, 0), RGB(148, 148, 148)},  // 147.5 goes up to even
                     {RGB(10, 40, 0), RGB(30, 30, 30)},     // 30.5 goes down to even
                     {RGB(255, 255, 255), RGB(255, 255, 255)},
                 });
}

TEST_F(ColourEffects, FadeScalesTowardsBlackDroppingTheFraction) {
    // The divisor is 255: 255 * 128 / 255 stays 128, and 1 * 128 / 255 = 0.5 drops to 0. That is
    // also why an amount of 255 changes nothing.
    ExpectEffect([](sw::cDIBSection256& d) { d.Fade(128); },
                 {{RGB(255, 1, 2), RGB(128, 0, 1)}, {RGB(100, 200, 254), RGB(50, 100, 127)}});
    const std::vector<int32_t> table = Table();
    dib.Fade(255);
    EXPECT_EQ(Table(), table);
    dib.Fade(0);
    for (int32_t c : Table()) EXPECT_EQ(c, 0);
}

TEST_F(ColourEffects, FadeOverflowLeavesTheTableUnchanged) {
    SetColours({RGB(1, 2, 3)});
    const std::vector<int32_t> table = Table();
    // At 512 the entry (1, 2, 3) would double to (2, 4, 6) and still fit, so the unchanged table
    // shows that not even entries within range are stored when the call fails.
    for (int32_t amount : {256 * 2, -1, INT32_MAX, INT32_MIN}) {
        try {
            dib.Fade(amount);
            ADD_FAILURE() << "Fade(" << amount << ") did not overflow";
        } catch (const sw::Error& e) {
            EXPECT_EQ(e.Number(), 6);
        }
        EXPECT_EQ(Table(), table);
    }
}

TEST_F(ColourEffects, ColourEffectsLeaveTheOldColoursPendingForTheNextBlit) {
    SetColours({RGB(10, 20, 30)});
    dib.Invert();
    EXPECT_EQ(dib.Color(0), static_cast<int32_t>(RGB(245, 235, 225)));
    Surface frame(2, 2);
    // SetColor stored its colour among the waiting ones too, and Invert left that copy alone; the
    // blit now writes it back.
    dib.LoadPictureBlt(frame.dc());
    EXPECT_EQ(dib.Color(0), static_cast<int32_t>(RGB(10, 20, 30))) << "the blit undoes the effect";
}

TEST_F(ColourEffects, AdjustLightnessScalesLightnessAndClamps) {
    // The amount is a percentage. At 200, the lightness of (128, 0, 0) doubles to 0.502 with full
    // saturation: the largest component becomes 255 and the others (2 * 0.502 - 1) * 255 = 1.
    ExpectEffect([](sw::cDIBSection256& d) { d.AdjustLightness(200); },
                 {
                     {RGB(128, 0, 0), RGB(255, 1, 1)},  // L 0.251 -> 0.502, past the middle
                     {RGB(100, 100, 100), RGB(200, 200, 200)},
                     {RGB(200, 200, 200), RGB(255, 255, 255)},  // 400 clamps
                     {RGB(0, 0, 0), RGB(0, 0, 0)},
                 });
    ExpectEffect([](sw::cDIBSection256& d) { d.AdjustLightness(-50); },
                 {{RGB(10, 200, 30), RGB(0, 0, 0)}});
    ExpectEffect([](sw::cDIBSection256& d) { d.AdjustLightness(INT32_MAX); },
                 {{RGB(10, 200, 30), RGB(255, 255, 255)}, {RGB(0, 0, 0), RGB(0, 0, 0)}});
}

TEST_F(ColourEffects, AdjustLightnessByOneHundredKeepsEveryColour) {
    // Every colour passes through the section's table in 256-entry batches.
    std::array<sw::gdi::RGBQUAD, 256> table;
    for (uint32_t start = 0; start < (1u << 24); start += 256) {
        for (uint32_t i = 0; i < 256; ++i) {
            const uint32_t c = start + i;
            table[i] = {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c >> 16), 0};
        }
        // Writing through the DC sets all 256 entries in one call; 65536 such batches cover the
        // 16777216 colours.
        sw::gdi::SetDIBColorTable(dib.hdc(), 0, 256, table.data());
        dib.AdjustLightness(100);
        std::array<sw::gdi::RGBQUAD, 256> after;
        sw::gdi::GetDIBColorTable(dib.hdc(), 0, 256, after.data());
        ASSERT_EQ(std::memcmp(after.data(), table.data(), sizeof table), 0) << "batch from " << start;
    }
}

TEST(Hls, HuesOfThePrimariesAndTheRedTieRule) {
    struct Case {
        uint8_t r, g, b;
        float hue, lightness, saturation;
    } cases[] = {
        {255, 0, 0, 0.0f, 0.5f, 1.0f},      {0, 255, 0, 2.0f, 0.5f, 1.0f},
        {0, 0, 255, 4.0f, 0.5f, 1.0f},      {255, 0, 255, -1.0f, 0.5f, 1.0f},
        {255, 255, 0, 1.0f, 0.5f, 1.0f},    {128, 128, 128, 0.0f, 128 / 255.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Hue counts in sixths of the circle. In magenta, red and blue tie for the maximum and
        // red's formula is used: (0 - 255) / 255 = -1, where blue's would give 5.
        const sw::hls::Hls hls = sw::hls::RGBToHLS(c.r, c.g, c.b);
        EXPECT_FLOAT_EQ(hls.hue, c.hue) << int(c.r) << ' ' << int(c.g) << ' ' << int(c.b);
        EXPECT_FLOAT_EQ(hls.lightness, c.lightness);
        EXPECT_FLOAT_EQ(hls.saturation, c.saturation);
    }
    // Lightness is the last argument here. Without saturation each component is 2.0 * 255 = 510,
    // so callers have to clamp.
    const sw::hls::Rgb32 bright = sw::hls::HLSToRGB(0.0f, 0.0f, 2.0f);
    EXPECT_EQ(bright.red, 510) << "no clamping inside the conversion";
}

TEST(RandomiseBits, FillsPixelsOnlyWithRoundedUniformIndices) {
    sw::cDIBSection256 dib;
    ASSERT_TRUE(dib.Create(1021, 1000));  // three padding bytes a row
    const int32_t stride = dib.BytesPerScanLine();
    // The marker covers the padding as well, so a fill that runs past the 1021 pixels of a row is
    // seen.
    std::memset(dib.DIBSectionBitsPtr(), 0xEE, static_cast<size_t>(stride) * 1000);
    dib.RandomiseBits();

    std::array<int, 256> histogram{};
    for (int32_t row = 0; row < 1000; ++row) {
        const uint8_t* line = dib.DIBSectionBitsPtr() + row * stride;
        for (int32_t x = 0; x < 1021; ++x) ++histogram[line[x]];
        for (int32_t x = 1021; x < stride; ++x) ASSERT_EQ(line[x], 0xEE) << "padding of row " << row;
    }
    // 1021000 draws: about 4004 for each middle value, half that for 0 and 255.
    EXPECT_NEAR(histogram[0], 2002, 350);
    // Rounding a uniform value between 0 and 255 gives each end only half an interval. The
    // tolerances are over seven standard deviations, about 45 here and 63 for the middle values,
    // so chance hardly ever breaks them.
    EXPECT_NEAR(histogram[255], 2002, 350);
    for (int v = 1; v < 255; ++v) EXPECT_NEAR(histogram[v], 4004, 500) << v;
    EXPECT_EQ(dib.Color(77), 77 + 77 * 256 + 77 * 65536) << "the table is not touched";
}

}  // namespace
