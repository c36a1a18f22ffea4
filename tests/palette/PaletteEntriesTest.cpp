/*
 * Exercises the palette's entries in memory, the nearest-colour search over them, and the platform
 * palette that can be built from them. The search has two modes: without a platform palette it
 * compares sums of absolute differences over the current entries, and with one the platform
 * answers from the colours it was built with. That makes the order of calls matter, since changing
 * the entries with CreateMono leaves an existing platform palette in charge until ClearUp, while
 * CopyFromRGBQuads drops it at once. Live object counts check that handles are released.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <random>

#include "palette/cPalette.h"
#include "platform/gdi/Gdi.h"
#include "platform/runtime/Error.h"

namespace {

using sw::gdi::RGBQUAD;

TEST(PaletteEntries, AddAppendsAndKeepsEarlierEntries) {
    sw::cPalette palette;
    EXPECT_EQ(palette.Count(), 0);
    palette.Create16Colour();
    palette.Add(1, 2, 3);
    ASSERT_EQ(palette.Count(), 17);
    // The 16 standard colours fill entries 0 to 15, so the added one lands at 16; the checks on 15
    // and 1 show that growing kept the old values.
    EXPECT_EQ(palette.Red(16), 1);
    EXPECT_EQ(palette.Green(16), 2);
    EXPECT_EQ(palette.Blue(16), 3);
    EXPECT_EQ(palette.Red(15), 255);
    EXPECT_EQ(palette.Red(1), 128);
    EXPECT_EQ(palette.Green(1), 0);
    palette.Clear();
    EXPECT_EQ(palette.Count(), 0);
}

TEST(PaletteEntries, IndexOutsideTheEntriesIsSubscriptOutOfRange) {
    sw::cPalette palette;
    palette.CreateMono();
    // With two entries, -1 and 2 are the nearest invalid indexes; the extremes would expose index
    // arithmetic that overflows before the range check.
    for (int32_t index : {-1, 2, INT32_MIN, INT32_MAX}) {
        for (auto read : {&sw::cPalette::Red, &sw::cPalette::Green, &sw::cPalette::Blue}) {
            try {
                (palette.*read)(index);
                ADD_FAILURE() << "index " << index << " was accepted";
            } catch (const sw::Error& e) {
                EXPECT_EQ(e.Number(), 9);
                EXPECT_EQ(e.Source(), "stillweave");
            }
        }
    }
    EXPECT_EQ(palette.Count(), 2);
}

TEST(ClosestIndex, EntrySearchCases) {
    sw::cPalette mono, sixteen, white, empty, tie, blackOnly;
    mono.CreateMono();
    sixteen.Create16Colour();
    white.Add(255, 255, 255);
    tie.Add(10, 0, 0);
    tie.Add(0, 10, 0);  // equally far from (5, 5, 0): the lower entry wins
    blackOnly.Add(0, 0, 0);
    blackOnly.Add(0, 0, 0);
    // Worked cases: (200, 190, 190) is 8 + 2 + 2 = 12 from entry 7, (192, 192, 192). Both tie
    // entries are 10 from (5, 5, 0). White is 765 from black, the largest possible sum, and so
    // gives 0, as an empty palette does.
    struct Case {
        const sw::cPalette* palette;
        int r, g, b;
        int32_t expected;
    } cases[] = {
        {&mono, 255, 255, 255, 1},  {&mono, 0, 0, 0, 0},         {&white, 0, 0, 0, 0},
        {&sixteen, 10, 10, 10, 0},  {&sixteen, 200, 190, 190, 7}, {&sixteen, 255, 0, 255, 13},
        {&empty, 12, 34, 56, 0},    {&tie, 5, 5, 0, 0},          {&blackOnly, 255, 255, 255, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.palette->ClosestIndex(c.r, c.g, c.b), c.expected)
            << c.r << ", " << c.g << ", " << c.b;
    }
}

// The plain definition: the least sum of absolute differences, ties to the
// lower entry, 0 unless some entry is nearer than 765.
int32_t BruteForceClosest(const sw::cPalette& palette, int r, int g, int b) {
    int32_t best = 0;
    int bestSum = 765;
    // Walking down from the last entry while accepting equal sums leaves the lowest of several
    // tied entries as the result.
    for (int32_t i = palette.Count() - 1; i >= 0; --i) {
        const int sum = std::abs(r - palette.Red(i)) + std::abs(g - palette.Green(i)) +
                        std::abs(b - palette.Blue(i));
        if (sum <= bestSum && sum < 765) {
            best = i;
            bestSum = sum;
        }
    }
    return best;
}

TEST(ClosestIndex, AgreesWithBruteForceOnTheStandardPalettes) {
    std::array<sw::cPalette, 4> palettes;
    palettes[0].Create16Colour();
    palettes[1].CreateHalfTone();
    palettes[2].CreateWebSafe();
    palettes[3].CreateMono();
    // A fixed seed repeats the same colours on each run, so a mismatch can be reproduced. No
    // platform palette is created here, which keeps ClosestIndex on the entry search that the
    // brute force mirrors.
    std::mt19937 random(4);
    std::uniform_int_distribution<int> component(0, 255);
    for (const sw::cPalette& palette : palettes) {
        for (int n = 0; n < 3000; ++n) {
            const int r = component(random), g = component(random), b = component(random);
            ASSERT_EQ(palette.ClosestIndex(r, g, b), BruteForceClosest(palette, r, g, b))
                << r << ", " << g << ", " << b << " in a palette of " << palette.Count();
        }
    }
}

TEST(PlatformPalette, IsASnapshotThatClosestIndexUses) {
    // Counts are compared with this starting value, so objects that were already alive do not
    // matter.
    const size_t liveBefore = sw::gdi::LiveObjectCount();
    {
        sw::cPalette palette;
        palette.Create16Colour();
        EXPECT_FALSE(palette.HPALETTE());
        palette.CreatehPalette();
        ASSERT_TRUE(palette.HPALETTE());
        palette.CreateMono();
        // Answered by the 16 colours of the snapshot, not by the mono entries.
        EXPECT_EQ(palette.ClosestIndex(250, 0, 0), 9);
        // 0xF00 | 250 is 4090, whose low 8 bits are 250 again, so the answer must not change.
        EXPECT_EQ(palette.ClosestIndex(0xF00 | 250, 0, 0), 9) << "components are masked to 8 bits";

        palette.ClearUp();
        EXPECT_FALSE(palette.HPALETTE());
        // With the snapshot gone the mono entries answer: (250, 0, 0) is 250 from black and 5 +
        // 255 + 255 = 515 from white.
        EXPECT_EQ(palette.ClosestIndex(250, 0, 0), 0);
        palette.CreatehPalette();
        EXPECT_EQ(sw::gdi::LiveObjectCount(), liveBefore + 1);
        palette.CreatehPalette();
        EXPECT_EQ(sw::gdi::LiveObjectCount(), liveBefore + 1) << "the old palette is released";
    }
    EXPECT_EQ(sw::gdi::LiveObjectCount(), liveBefore) << "destruction releases the palette";
}

TEST(PlatformPalette, MeasureIsThePlatformsWhenAPaletteExists) {
    // (100, 100, 100) is 150 by absolute sum from both entries; by squared
    // distance the second (50, 50, 50) is nearer than (250, 100, 100).
    sw::cPalette palette;
    palette.Add(250, 100, 100);
    palette.Add(50, 50, 50);
    EXPECT_EQ(palette.ClosestIndex(100, 100, 100), 0);
    palette.CreatehPalette();
    // Squared, the first entry is 150 * 150 = 22500 away and the second 3 * 50 * 50 = 7500, so the
    // platform picks entry 1 where the entry search settled the tie with 0.
    EXPECT_EQ(palette.ClosestIndex(100, 100, 100), 1);
}

TEST(PlatformPalette, CountBeyondSixteenBitsIsOverflowAndLeavesNone) {
    sw::cPalette palette;
    palette.CreateMono();
    palette.CreatehPalette();
    ASSERT_TRUE(palette.HPALETTE());
    // Adds 32766 entries to the 2 mono ones, making 32768, one more than a signed 16-bit count can
    // hold.
    for (int i = 2; i < 32768; ++i) palette.Add(1, 2, 3);
    try {
        palette.CreatehPalette();
        ADD_FAILURE() << "32768 entries were accepted";
    } catch (const sw::Error& e) {
        EXPECT_EQ(e.Number(), 6);
        EXPECT_EQ(e.Source(), "stillweave");
    }
    // The palette created earlier is gone as well: a failed creation does not fall back to the old
    // handle.
    EXPECT_FALSE(palette.HPALETTE());
    EXPECT_EQ(palette.ClosestIndex(255, 255, 255), 1) << "the entry search answers";

    palette.CopyFromRGBQuads(std::vector<RGBQUAD>(32767, RGBQUAD{3, 2, 1, 0}));
    palette.CreatehPalette();
    EXPECT_TRUE(palette.HPALETTE()) << "32767 entries fit";
}

TEST(PlatformPalette, EmptyPaletteIsRefusedAndSearchGivesZero) {
    sw::cPalette palette;
    // No error is raised for zero entries; the missing handle is the only sign of refusal.
    palette.CreatehPalette();
    EXPECT_FALSE(palette.HPALETTE());
    EXPECT_EQ(palette.ClosestIndex(1, 2, 3), 0);
}

TEST(RGBQuads, CopyToWritesOnlyTheEntriesThatFit) {
    sw::cPalette palette;
    palette.Create16Colour();
    std::array<RGBQUAD, 256> table;
    // The 9s mark untouched slots: standard entries have a reserved byte of 0, so a 9 still there
    // after the copy means nothing was written.
    table.fill(RGBQUAD{9, 9, 9, 9});
    palette.CopyToRGBQuads(table);
    EXPECT_EQ(table[15].rgbRed, 255);
    EXPECT_EQ(table[1].rgbRed, 128);
    EXPECT_EQ(table[1].rgbBlue, 0);
    for (size_t i = 16; i < table.size(); ++i) EXPECT_EQ(table[i].rgbReserved, 9) << i;

    // A palette longer than the destination fills it and stops there.
    palette.CreateWebSafe();
    table.fill(RGBQUAD{9, 9, 9, 9});
    // A span of the first 4 slots limits the copy. Slot 3 receives web-safe entry 3, (128, 128,
    // 0), and slot 4 must keep its marker.
    palette.CopyToRGBQuads(std::span(table).first(4));
    EXPECT_EQ(table[3].rgbRed, 128);
    EXPECT_EQ(table[3].rgbGreen, 128);
    EXPECT_EQ(table[4].rgbReserved, 9);
}

TEST(RGBQuads, CopyFromTakesEntriesByteForByteAndReleasesThePlatformPalette) {
    sw::cPalette palette;
    palette.CreateMono();
    palette.CreatehPalette();
    // The fields run blue, green, red, reserved, so the third entry has blue 9 and red 11.
    const RGBQUAD source[] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    palette.CopyFromRGBQuads(source);
    // The handle still described the mono colours, so keeping it would make ClosestIndex answer
    // from entries that were replaced.
    EXPECT_FALSE(palette.HPALETTE());
    ASSERT_EQ(palette.Count(), 3);
    EXPECT_EQ(palette.Blue(2), 9);
    EXPECT_EQ(palette.Green(2), 10);
    EXPECT_EQ(palette.Red(2), 11);
    std::array<RGBQUAD, 3> back{};
    palette.CopyToRGBQuads(back);
    EXPECT_EQ(back[1].rgbReserved, 8);
}

}  // namespace
