#pragma once

// Making bitmap objects, shared by the public calls and the BMP loader.

#include <cstdint>

#include "platform/gdi/Objects.h"
#include "platform/gdi/Picture.h"

namespace sw::gdi::detail {

// Sizes the drawing layer agrees to allocate (see kMaxBitmapSide/Pixels).
bool SizeWithinCap(int64_t width, int64_t height);

// A display-format bitmap, filled with opaque black unless the caller is
// about to write every pixel; null when the size is over the cap or memory
// runs out.
uint32_t NewCompatibleBitmap(int32_t width, int32_t height, bool fillBlack = true);

// Packed BGR pixels to BGRX, four pixels (twelve bytes) at a time: every
// 24-bit picture goes through here once per pixel.
void ExpandPackedRow(const uint8_t* in, uint32_t* out, int32_t width);

// Gives a bitmap holding packed rows the display format, in place, before
// anything draws into it or reads it as BGRX; false when memory runs out.
bool Unpack(Bitmap& bitmap);

// Bytes per row of an 8-bit bottom-up section: width rounded up to 4.
constexpr int64_t DibStride(int64_t width, int bitsPerPixel) {
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

}  // namespace sw::gdi::detail
