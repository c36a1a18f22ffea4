#pragma once

#include <cstdint>

namespace sw {

// a * b / c rounded to the nearest integer, halves to the even neighbour.
int64_t MulDivRoundHalfEven(int64_t a, int64_t b, int64_t c);

struct Size {
    int32_t width;
    int32_t height;
};

// A picture of w x h scaled to fit a box of W x H: first to the box's width
// when wider, then to its height when still taller. Never enlarged.
Size FitWithin(int32_t w, int32_t h, int32_t boxWidth, int32_t boxHeight);

// The palette preview's cell size in twips: 16 cells a row across the box,
// as many rows as the colours fill (the last one may be short). Cells are
// square while the rows fit the box's height; otherwise the rows share it,
// so every colour stays inside the box.
Size PaletteCellSize(double innerWidthTwips, double innerHeightTwips, int32_t count);

// Where the palette preview's first row starts, in twips: the rows stand in
// the middle of the box when they are lower than it (a short palette is not
// a thin line along its top edge), at its top edge otherwise.
int32_t PaletteTop(double innerHeightTwips, int32_t count, int32_t cellHeight);

// Where the palette preview's cells start across the box, in twips: a
// palette of fewer than 16 colours stands in the middle of its one row.
int32_t PaletteLeft(double innerWidthTwips, int32_t count, int32_t cellWidth);

// The strip preview's grid step for `cells` cells across `length` pixels.
int32_t GridStep(int32_t length, int32_t cells);

}  // namespace sw
