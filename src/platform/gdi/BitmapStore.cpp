#include "platform/gdi/BitmapStore.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/HandleTable.h"

namespace sw::gdi::detail {

bool SizeWithinCap(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           width * height <= kMaxBitmapPixels;
}

uint32_t NewCompatibleBitmap(int32_t width, int32_t height, bool fillBlack) {
    if (!SizeWithinCap(width, height)) return 0;
    const size_t pixels = size_t(width) * size_t(height);
    Bitmap bitmap;
    bitmap.owned.reset(new (std::nothrow) uint8_t[pixels * 4]);
    if (!bitmap.owned) return 0;
    uint32_t* words = reinterpret_cast<uint32_t*>(bitmap.owned.get());
    if (fillBlack) std::fill(words, words + pixels, 0xFF000000u);
    bitmap.width = width;
    bitmap.height = height;
    bitmap.strideBytes = width * 4;
    bitmap.memory = bitmap.top = bitmap.owned.get();
    bitmap.pitch = bitmap.strideBytes;
    return AddBitmap(std::move(bitmap));
}

}  // namespace sw::gdi::detail
