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

// Cells are square (267 twips in a 4275-twip box) while the rows fit; more
// rows share the box's height; every row stays inside it.
TEST(PaletteCellSize, SquareCellsWhileTheRowsFitAndEveryRowInsideTheBox) {
    struct Case {
        double width, height;
        int count, cellWidth, cellHeight;
    } cases[] = {
        {4275, 1275, 16, 267, 267},   // one row of squares, not a 16-twip line
        {4275, 1275, 2, 267, 267},
        {4275, 1275, 17, 267, 267},   // two rows of squares
        {4275, 1275, 31, 267, 267},
        {4275, 1275, 80, 267, 255},   // five rows share 1275 twips
        {4275, 1275, 216, 267, 91},   // 14 rows, the last short
        {4275, 1275, 256, 267, 79},
        {4275.4, 1274.6, 256, 267, 79},
        {4275, 1275, 0, 267, 267},
    };
    for (const Case& c : cases) {
        const Size cell = PaletteCellSize(c.width, c.height, c.count);
        EXPECT_EQ(cell.width, c.cellWidth) << c.count;
        EXPECT_EQ(cell.height, c.cellHeight) << c.count;
    }
    for (int count = 1; count <= 256; ++count) {
        const Size cell = PaletteCellSize(4275, 1275, count);
        const int rows = (count + 15) / 16;
        EXPECT_LE(PaletteTop(1275, count, cell.height) + rows * cell.height, 1275) << count;
        EXPECT_GE(cell.height, std::min(cell.width, 1275 / rows)) << count;
    }
}

TEST(PaletteTop, ShortPalettesStandInTheMiddleAndTallOnesAtTheTop) {
    struct Case {
        double height;
        int count, cellHeight, top;
    } cases[] = {
        {1275, 16, 267, 504},   // one row of squares in the middle
        {1275, 3, 267, 504},
        {1274.6, 16, 267, 504},  // the height rounded first
        {1275, 17, 267, 370},
        {1275, 256, 79, 5},      // 16 rows of 79 twips leave 11
        {1275, 216, 91, 0},      // 14 rows of 91 leave 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PaletteTop(c.height, c.count, c.cellHeight), c.top) << c.count;
    }
}

TEST(PaletteLeft, FewerThanSixteenColoursStandInTheMiddleOfTheRow) {
    EXPECT_EQ(PaletteLeft(4275, 16, 267), 1);  // 16 x 267 = 4272
    EXPECT_EQ(PaletteLeft(4275, 256, 267), 1);
    EXPECT_EQ(PaletteLeft(4275, 2, 267), (4275 - 534) / 2);
    EXPECT_EQ(PaletteLeft(4275, 0, 267), 4275 / 2);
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
