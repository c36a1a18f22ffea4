#include <gtest/gtest.h>

#include "app/PreviewGeometry.h"

namespace sw {
namespace {

TEST(FitWithin, ScalesDownToTheBoxRoundingHalvesToEvenAndNeverEnlarges) {
    struct Case {
        int w, h, W, H, ew, eh;
    } cases[] = {
        {200, 100, 289, 185, 200, 100},   // fits: unscaled
        {1000, 100, 289, 185, 289, 29},   // 28.9 rounds to 29
        {320, 720, 289, 209, 93, 209},    // 320x720 -> 289x650 -> 93x209 (92.9)
        {10, 5, 4, 100, 4, 2},            // 5*4/10 = 2 exactly
        {10, 25, 4, 100, 4, 10},
        {8, 3, 4, 100, 4, 2},             // 1.5 rounds to 2 (even)
        {8, 5, 4, 100, 4, 2},             // 2.5 rounds to 2 (even)
        {8, 7, 4, 100, 4, 4},             // 3.5 rounds to 4 (even)
        {0, 0, 289, 185, 0, 0},
    };
    for (const Case& c : cases) {
        const Size s = FitWithin(c.w, c.h, c.W, c.H);
        EXPECT_EQ(s.width, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(s.height, c.eh) << c.w << "x" << c.h;
    }
}

TEST(PaletteCellSize, SixteenToARowAndRowsThatShareTheHeight) {
    EXPECT_EQ(PaletteCellSize(4275, 1275, 16).width, 267);
    EXPECT_EQ(PaletteCellSize(4275, 1275, 16).height, 16);
    EXPECT_EQ(PaletteCellSize(4275, 1275, 2).height, 16);
    EXPECT_EQ(PaletteCellSize(4275, 1275, 256).height, 1275 / 16);
    EXPECT_EQ(PaletteCellSize(4275, 1275, 216).height, 1275 / 13);
    EXPECT_EQ(PaletteCellSize(4275.4, 1274.6, 256).height, 1275 / 16);
}

TEST(PaletteTop, ShortPalettesStandInTheMiddleAndTallOnesAtTheTop) {
    struct Case {
        double height;
        int count, cellHeight, top;
    } cases[] = {
        {1275, 16, 16, 629},    // one 16-twip row in the middle
        {1275, 3, 16, 629},
        {1274.6, 16, 16, 629},  // the height rounded first
        {1275, 256, 79, 5},     // 16 rows of 79 twips leave 11
        {1275, 216, 98, 0},     // 14 rows are taller than the box: from the top, cut off below
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PaletteTop(c.height, c.count, c.cellHeight), c.top) << c.count;
    }
}

TEST(GridStep, RoundsHalvesToEven) {
    EXPECT_EQ(GridStep(200, 4), 50);
    EXPECT_EQ(GridStep(100, 2), 50);
    EXPECT_EQ(GridStep(5, 2), 2);
    EXPECT_EQ(GridStep(7, 2), 4);
    EXPECT_EQ(GridStep(289, 578), 0);
}

}  // namespace
}  // namespace sw
