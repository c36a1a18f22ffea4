#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "frames/FrameShape.h"

namespace sw::frames {

// How a picture strip is laid out as a sprite sheet: cells in a grid, a
// margin around the whole sheet and spacing between cells. The counts, the
// cell size, or both are given; what is not given follows.
struct SheetLayout {
    int32_t margin = 0;
    int32_t spacing = 0;
    std::optional<int32_t> cellsX;  // --cells
    std::optional<int32_t> cellsY;
    std::optional<Size> cellSize;  // --cell-size
    bool operator==(const SheetLayout&) const = default;
    // Today's strip: counts only, no margin or spacing.
    bool Plain() const { return margin == 0 && spacing == 0 && !cellSize; }
};

// Where the cells are: cell (i, j) starts at margin + i * (width + spacing).
struct SheetGrid {
    int32_t cellsX = 0;
    int32_t cellsY = 0;
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    int32_t margin = 0;
    int32_t spacing = 0;
    bool operator==(const SheetGrid&) const = default;
    int32_t CellX(int32_t column) const { return margin + column * (cellWidth + spacing); }
    int32_t CellY(int32_t row) const { return margin + row * (cellHeight + spacing); }
};

// The grid of a sheet of `sheet` pixels, or why the cells do not fit, with
// the numbers ("4 cells of 32 pixels with 1 pixel between need 131 pixels;
// the sheet is 128 wide").
std::variant<SheetGrid, std::string> GridOf(Size sheet, const SheetLayout& layout);

}  // namespace sw::frames
