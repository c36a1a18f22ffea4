/*
 * Turns a sheet size and a layout into a grid of equal cells, or into a sentence saying why they
 * do not fit. GridOf measures the width and then the height through SideOf, and the first side
 * with a problem ends the work, so a sheet wrong both ways reports only its width. The sums are
 * made in 64 bits before they are compared with the sheet.
 */
#include "frames/SheetGrid.h"

namespace sw::frames {
namespace {

std::string Counted(int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// One side of the sheet: the cell count and size, or why they do not fit.
struct Side {
    int32_t cells = 0;
    int32_t cell = 0;
    std::string problem;
};

Side SideOf(int32_t pixels, std::optional<int32_t> cells, std::optional<int32_t> cell,
            int32_t margin, int32_t spacing, const char* wide) {
    const int64_t room = int64_t(pixels) - 2 * int64_t(margin);
    Side side;
    if (!cell) {
        side.cells = cells.value_or(1);
        // Rounds down, leaving spare pixels unused at the far edge: 4 cells in 128 pixels with
        // spacing 1 get (128 - 3) / 4 = 31.
        const int64_t size = (room - int64_t(side.cells - 1) * spacing) / side.cells;
        side.cell = size > 0 ? int32_t(size) : 0;
    } else {
        side.cell = *cell;
        // The last cell has no spacing after it, so one spacing is added to the room: 128 pixels
        // hold (128 + 1) / (32 + 1) = 3 cells of 32.
        const int64_t fits = room < *cell ? 0 : (room + spacing) / (int64_t(*cell) + spacing);
        side.cells = cells.value_or(int32_t(fits));
    }
    // A count or size that came out as 0 is taken as 1, so the check below fails and its message
    // names real cells.
    const int64_t count = side.cells < 1 ? 1 : side.cells;
    const int64_t cellSize = side.cell < 1 ? 1 : side.cell;
    const int64_t needed = 2 * int64_t(margin) + count * cellSize + (count - 1) * spacing;
    if (needed > pixels) {
        std::string text = Counted(count, "cell", "cells") + " of " +
                           Counted(cellSize, "pixel", "pixels");
        if (spacing > 0) text += " with " + Counted(spacing, "pixel", "pixels") + " between";
        if (margin > 0) {
            text += std::string(spacing > 0 ? " and " : " with ") +
                    Counted(margin, "pixel", "pixels") + " of margin";
        }
        side.problem = text + (count == 1 ? " needs " : " need ") + std::to_string(needed) + " pixels; the sheet is " +
                       std::to_string(pixels) + " " + wide;
    }
    return side;
}

}  // namespace

std::variant<SheetGrid, std::string> GridOf(Size sheet, const SheetLayout& layout) {
    std::optional<int32_t> cellWidth;
    std::optional<int32_t> cellHeight;
    if (layout.cellSize) {
        cellWidth = layout.cellSize->width;
        cellHeight = layout.cellSize->height;
    }
    const Side across =
        SideOf(sheet.width, layout.cellsX, cellWidth, layout.margin, layout.spacing, "wide");
    if (!across.problem.empty()) return across.problem;
    const Side down =
        SideOf(sheet.height, layout.cellsY, cellHeight, layout.margin, layout.spacing, "high");
    if (!down.problem.empty()) return down.problem;
    return SheetGrid{across.cells, down.cells, across.cell, down.cell, layout.margin, layout.spacing};
}

}  // namespace sw::frames
