#pragma once

// The objects behind the handles. Internal to the drawing layer.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/Handles.h"
#include "platform/gdi/PixelStore.h"
#include "platform/gdi/Types.h"

namespace sw::gdi::detail {

// Pixels of a bitmap: 32-bit BGRX (X = 0xFF) or 8-bit indices; or, for a
// bitmap loaded from a 24-bit BMP and not drawn into since, that file's rows
// of packed BGR (Unpack turns them into BGRX when something draws into the
// bitmap). Row y (0 at the top) starts at top + y * pitch; an 8-bit DIB
// section is bottom-up, so its pitch is negative.
struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    int bitsPerPixel = 32;
    int32_t strideBytes = 0;
    uint8_t* memory = nullptr;  // the lowest address (bottom row of a DIB)
    uint8_t* top = nullptr;
    ptrdiff_t pitch = 0;
    // Empty when the memory is a caller's. Shared: packed rows may outlive
    // the bitmap with whoever keeps them (KeepPackedRows).
    std::shared_ptr<uint8_t[]> owned;
    std::array<RGBQUAD, 256> colours{};  // 8-bit only
    uint32_t selectedInto = 0;          // DC handle value, 0 when free
    bool stock = false;                 // shared by every DC, never deleted
    bool ownedByDC = false;             // a surface DC's own bitmap

    uint8_t* Row(int32_t y) const { return top + y * pitch; }
    bool IsDib() const { return bitsPerPixel == 8; }
    bool IsPacked() const { return bitsPerPixel == 24; }
};

struct DeviceContext {
    uint32_t bitmap = 0;       // the selected bitmap's handle value
    uint32_t ownBitmap = 0;    // a surface DC's bitmap, deleted with the DC
    bool display = false;      // the screen: no surface to draw on
    int stretchMode = COLORONCOLOR;
};

struct Brush {
    COLORREF colour = 0;
};

struct Palette {
    std::vector<RGBQUAD> entries;  // in RGBQUAD form for the shared colour search
};

// Opaque BGRX pixel for a colour value.
constexpr uint32_t PixelOf(COLORREF c) {
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) |
           GetBValue(c);
}
constexpr uint32_t PixelOf(const RGBQUAD& q) {
    return 0xFF000000u | (uint32_t(q.rgbRed) << 16) | (uint32_t(q.rgbGreen) << 8) | q.rgbBlue;
}

}  // namespace sw::gdi::detail
