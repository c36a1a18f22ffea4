/*
 * Solid brushes are registered in the handle table, and FillRect looks them up again to paint a
 * clipped rectangle in the target's own format, as palette indices or 32-bit pixels.
 */
#include <algorithm>

#include "platform/gdi/ColourMatch.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/HandleTable.h"

namespace sw::gdi {

using namespace detail;

HBRUSH CreateSolidBrush(COLORREF colour) { return HBRUSH{AddBrush(Brush{colour})}; }

bool FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    const Brush* b = FindBrush(brush.value);
    if (!FindDC(hdc.value) || !b || !rect) return false;
    Bitmap* target = SurfaceOf(hdc.value);
    if (!target) return true;  // the screen: nothing to draw on
    // Right and bottom are exclusive. Clipping keeps the row writes in bounds: -5 to 900 on a
    // 640-wide target becomes 0 to 640.
    const int32_t left = std::max(rect->left, 0), right = std::min(rect->right, target->width);
    const int32_t top = std::max(rect->top, 0), bottom = std::min(rect->bottom, target->height);
    if (left >= right || top >= bottom) return true;
    const COLORREF c = b->colour;
    if (target->IsDib()) {
        // One scan serves the whole fill; equally near entries resolve to the lowest index.
        const uint8_t index =
            uint8_t(NearestByScan(target->colours.data(), 256, GetRValue(c), GetGValue(c), GetBValue(c)));
        for (int32_t y = top; y < bottom; ++y) std::fill(target->Row(y) + left, target->Row(y) + right, index);
    } else {
        const uint32_t pixel = PixelOf(c);
        for (int32_t y = top; y < bottom; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(target->Row(y));
            std::fill(row + left, row + right, pixel);
        }
    }
    return true;
}

}  // namespace sw::gdi
