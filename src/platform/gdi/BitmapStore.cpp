/*
 * Allocates the pixels behind bitmaps and pictures, within a size cap, and widens packed 24-bit
 * rows to 32 bits. BGRX pictures are stored top-down without padding, indexed ones bottom-up with
 * rows padded to four bytes, so rows are reached through Row or the pitch. Failure comes back as
 * an empty picture, a zero handle or false.
 */
#include "platform/gdi/BitmapStore.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/HandleTable.h"
#include "platform/gdi/PackedPixels.h"

namespace sw::gdi::detail {
bool SizeWithinCap(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           width * height <= kMaxBitmapPixels;
}

uint32_t NewCompatibleBitmap(int32_t width, int32_t height, bool fillBlack) {
    Picture picture = NewBgrxPicture(width, height);
    if (!picture) return 0;
    uint32_t* words = reinterpret_cast<uint32_t*>(picture.top);
    // One run covers the whole picture because BGRX rows follow each other without padding.
    if (fillBlack) std::fill(words, words + size_t(width) * size_t(height), 0xFF000000u);
    return BitmapFromPicture(std::move(picture)).value;
}

void ExpandPackedRow(const uint8_t* in, uint32_t* out, int32_t width) {
    ForEachPackedPixel(in, width, [&out](uint32_t pixel) { *out++ = 0xFF000000u | pixel; });
}

bool Unpack(Bitmap& bitmap) {
    if (!bitmap.IsPacked()) return true;
    // Allocated before the bitmap is touched, so a failure leaves it packed and intact.
    Picture bgrx = NewBgrxPicture(bitmap.width, bitmap.height);
    if (!bgrx) return false;
    for (int32_t y = 0; y < bitmap.height; ++y)
        ExpandPackedRow(bitmap.Row(y), reinterpret_cast<uint32_t*>(bgrx.Row(y)), bitmap.width);
    bitmap.bitsPerPixel = 32;
    bitmap.strideBytes = bitmap.width * 4;
    // Must follow the loop, which still reads the old rows; `memory` and `top` are then pointed at
    // the new store.
    bitmap.owned = std::move(bgrx.store);
    bitmap.memory = bitmap.top = bitmap.owned.get();
    bitmap.pitch = bitmap.strideBytes;
    return true;
}

}  // namespace sw::gdi::detail

namespace sw::gdi {

Picture NewBgrxPicture(int32_t width, int32_t height) {
    Picture picture;
    if (!detail::SizeWithinCap(width, height)) return picture;
    picture.store = NewPixelStore(size_t(width) * size_t(height) * 4);
    if (!picture.store) return picture;
    picture.width = width;
    picture.height = height;
    picture.top = picture.store.get();
    picture.pitch = ptrdiff_t(width) * 4;
    return picture;
}

Picture NewIndexedPicture(int32_t width, int32_t height, std::shared_ptr<const ColourTable> colours) {
    Picture picture;
    if (!detail::SizeWithinCap(width, height) || !colours) return picture;
    const int64_t stride = detail::DibStride(width, 8);
    picture.store = NewPixelStore(size_t(stride) * size_t(height));
    if (!picture.store) return picture;
    picture.width = width;
    picture.height = height;
    picture.colours = std::move(colours);
    // The top row lies last in memory and the pitch is negative. For 5 x 3 pixels the stride is 8,
    // so top is at byte 16 and the next rows at 8 and 0.
    picture.top = picture.store.get() + (height - 1) * stride;
    picture.pitch = -stride;
    // The padding is part of every row a frame writes: zero, as in a DIB section.
    if (stride > width) {
        for (int32_t y = 0; y < height; ++y) std::fill(picture.Row(y) + width, picture.Row(y) + stride, 0);
    }
    return picture;
}

}  // namespace sw::gdi
