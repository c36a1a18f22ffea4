/*
 * Checks how GridOf cuts a sheet into cells. It answers with a variant: a SheetGrid when the
 * layout fits, or a sentence with the numbers when it does not. The layout may give the counts of
 * columns and rows, the cell size or both, and GridOf works out what is left open. CellX and CellY
 * then turn an index into a pixel position.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "frames/SheetGrid.h"

namespace sw::frames {
namespace {

// The leading numbers of a layout are the margin and the gap between cells. With counts given, the
// cell size follows: on 10 pixels with a gap of 2, two cells get (10 - 2) / 2 = 4 each. On the
// 140-pixel sheet a fifth cell would need 168, so the grid stays at four.
TEST(SheetGrid, CellsWhereTheyReallyAre) {
    const struct {
        Size sheet;
        SheetLayout layout;
        SheetGrid grid;
    } cases[] = {
        // 2 + 4 x 32 + 3 x 1 + 2 = 135
        {{135, 36}, {2, 1, 4, 1, std::nullopt}, {4, 1, 32, 32, 2, 1}},
        {{135, 36}, {2, 1, std::nullopt, std::nullopt, Size{32, 32}}, {4, 1, 32, 32, 2, 1}},
        {{140, 40}, {2, 1, std::nullopt, std::nullopt, Size{32, 32}}, {4, 1, 32, 32, 2, 1}},  // a tail left
        {{64, 64}, {0, 0, std::nullopt, std::nullopt, Size{16, 32}}, {4, 2, 16, 32, 0, 0}},
        {{10, 10}, {0, 2, 2, 2, std::nullopt}, {2, 2, 4, 4, 0, 2}},
    };
    for (const auto& c : cases) {
        const auto grid = GridOf(c.sheet, c.layout);
        // The message is built only when the check fails, so std::get<std::string> is not reached
        // while the variant holds a grid.
        ASSERT_TRUE(std::holds_alternative<SheetGrid>(grid)) << std::get<std::string>(grid);
        EXPECT_EQ(std::get<SheetGrid>(grid), c.grid) << c.sheet.width << "x" << c.sheet.height;
    }
    const SheetGrid grid{4, 1, 32, 32, 2, 1};
    EXPECT_EQ(grid.CellX(3), 2 + 3 * 33);
    EXPECT_EQ(grid.CellY(0), 2);
}

// The margin counts on both sides: 32 + 2 x 2 = 36. In the third case margins and gaps take 8 + 9
// of 20 pixels, which leaves 3 for four cells, so the text reckons with the least cell of 1 pixel
// and arrives at 21. The wording is compared too, with "needs" for one cell and "need" for
// several.
TEST(SheetGrid, ACellGridThatDoesNotFitIsRefusedWithTheNumbers) {
    const struct {
        Size sheet;
        SheetLayout layout;
        const char* problem;
    } cases[] = {
        {{128, 32}, {0, 1, 4, 1, Size{32, 32}},
         "4 cells of 32 pixels with 1 pixel between need 131 pixels; the sheet is 128 wide"},
        {{128, 32}, {2, 0, 1, 1, Size{32, 32}},
         "1 cell of 32 pixels with 2 pixels of margin needs 36 pixels; the sheet is 32 high"},
        {{20, 20}, {4, 3, 4, 1, std::nullopt},
         "4 cells of 1 pixel with 3 pixels between and 4 pixels of margin need 21 pixels; the "
         "sheet is 20 wide"},
        {{8, 8}, {0, 0, std::nullopt, std::nullopt, Size{9, 4}},
         "1 cell of 9 pixels needs 9 pixels; the sheet is 8 wide"},
    };
    for (const auto& c : cases) {
        const auto grid = GridOf(c.sheet, c.layout);
        ASSERT_TRUE(std::holds_alternative<std::string>(grid)) << c.problem;
        EXPECT_EQ(std::get<std::string>(grid), c.problem);
    }
}

}  // namespace
}  // namespace sw::frames
