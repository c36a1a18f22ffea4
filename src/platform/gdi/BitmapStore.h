#pragma once

// Making bitmap objects, shared by the public calls and the BMP loader.

#include <cstdint>

#include "platform/gdi/Objects.h"

namespace sw::gdi::detail {

// Sizes the drawing layer agrees to allocate (see kMaxBitmapSide/Pixels).
bool SizeWithinCap(int64_t width, int64_t height);

// A display-format bitmap, filled with opaque black unless the caller is
// about to write every pixel; null when the size is over the cap or memory
// runs out.
uint32_t NewCompatibleBitmap(int32_t width, int32_t height, bool fillBlack = true);

// Bytes per row of an 8-bit bottom-up section: width rounded up to 4.
constexpr int64_t DibStride(int64_t width, int bitsPerPixel) {
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

}  // namespace sw::gdi::detail
