/*
 * Integer and twip arithmetic for the previews, with no drawing or state of its own. Intermediate
 * products are held in 64 bits and results narrowed to 32 at the end. The palette functions round
 * the box's size alike and share one row count, so a cell size from PaletteCellSize can be passed
 * on to PaletteTop and PaletteLeft.
 */
#include "app/PreviewGeometry.h"

#include <algorithm>
#include <cmath>

namespace sw {

int64_t MulDivRoundHalfEven(int64_t a, int64_t b, int64_t c) {
    const int64_t product = a * b;
    int64_t quotient = product / c, remainder = product % c;
    // Division truncates toward zero, so a negative product is moved down to the floor, leaving a
    // remainder from 0 to c - 1 for positive c: -7 / 2 becomes -4 remainder 1, a tie that stays at
    // the even -4.
    if (remainder < 0) {
        remainder += c;
        --quotient;
    }
    const int64_t twice = 2 * remainder;
    if (twice > c || (twice == c && (quotient & 1))) ++quotient;
    return quotient;
}

Size FitWithin(int32_t w, int32_t h, int32_t boxWidth, int32_t boxHeight) {
    int64_t width = w, height = h;
    if (width > boxWidth) {
        height = MulDivRoundHalfEven(height, boxWidth, width);
        width = boxWidth;
    }
    // Tests the height already scaled by the width step: 400 x 300 in a 200 x 100 box becomes 200
    // x 150, then 133 x 100.
    if (height > boxHeight) {
        width = MulDivRoundHalfEven(width, boxHeight, height);
        height = boxHeight;
    }
    return {static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

namespace {

int64_t PaletteRows(int32_t count) { return (int64_t(std::max(count, 0)) + 15) / 16; }

int64_t Rounded(double twips) { return std::llround(twips); }

}  // namespace

Size PaletteCellSize(double innerWidthTwips, double innerHeightTwips, int32_t count) {
    const int64_t cellWidth = Rounded(innerWidthTwips) / 16;
    // At least one row, so a count of 0 does not divide by zero below.
    const int64_t rows = std::max<int64_t>(PaletteRows(count), 1);
    const int64_t cellHeight = std::min(cellWidth, Rounded(innerHeightTwips) / rows);
    return {int32_t(cellWidth), int32_t(std::max<int64_t>(cellHeight, 0))};
}

int32_t PaletteTop(double innerHeightTwips, int32_t count, int32_t cellHeight) {
    const int64_t spare = Rounded(innerHeightTwips) - PaletteRows(count) * cellHeight;
    return spare > 0 ? int32_t(spare / 2) : 0;
}

int32_t PaletteLeft(double innerWidthTwips, int32_t count, int32_t cellWidth) {
    const int64_t columns = std::min<int64_t>(std::max(count, 0), 16);
    const int64_t spare = Rounded(innerWidthTwips) - columns * cellWidth;
    return spare > 0 ? int32_t(spare / 2) : 0;
}

int32_t GridStep(int32_t length, int32_t cells) {
    return static_cast<int32_t>(MulDivRoundHalfEven(length, 1, cells));
}

}  // namespace sw
