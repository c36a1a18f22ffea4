/*
 * Moves a decoded picture into the handle table without copying its pixels, and lends a bitmap's
 * memory out when its rows already have the layout asked for. The depth chosen in the first step
 * steers the rest: a 32-bit bitmap gets null or an empty share from both lookups.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/gdi/BitmapStore.h"
#include "platform/gdi/HandleTable.h"
#include "platform/gdi/Picture.h"

namespace sw::gdi {

using namespace detail;

HBITMAP BitmapFromPicture(Picture picture) {
    if (!picture) return HBITMAP{};
    Bitmap bitmap;
    bitmap.width = picture.width;
    bitmap.height = picture.height;
    bitmap.bitsPerPixel = picture.colours ? 8 : picture.packed ? 24 : 32;
    if (picture.colours) bitmap.colours = *picture.colours;
    bitmap.strideBytes = int32_t(std::abs(picture.pitch));
    bitmap.top = picture.top;
    bitmap.pitch = picture.pitch;
    // A negative pitch puts the bottom row lowest in memory: with 3 rows and a pitch of -8, Row(2)
    // is top - 16.
    bitmap.memory = picture.pitch < 0 ? picture.Row(picture.height - 1) : picture.top;
    // The store's PixelRelease moves along into the shared pointer, so the last share still hands
    // the block back for reuse.
    bitmap.owned = std::move(picture.store);
    return HBITMAP{AddBitmap(std::move(bitmap))};
}

const void* DIBitsInPlace(HBITMAP handle, const BITMAPINFO* info) {
    const Bitmap* bitmap = FindBitmap(handle.value);
    if (!bitmap || !info || bitmap->pitch > 0) return nullptr;
    if (!bitmap->IsPacked() && !bitmap->IsDib()) return nullptr;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const int bits = bitmap->bitsPerPixel;
    const bool sameRows = header.biBitCount == bits && header.biCompression == BI_RGB &&
                          header.biWidth == bitmap->width && header.biHeight == bitmap->height &&
                          bitmap->strideBytes == DibStride(bitmap->width, bits);
    if (!sameRows) return nullptr;
    // Indices carry over only if the tables agree. All 256 entries are read whatever the header
    // says, so `info` must have room for them; rgbReserved is not compared.
    if (bits == 8 && !std::equal(bitmap->colours.begin(), bitmap->colours.end(), info->bmiColors,
                                 [](const RGBQUAD& a, const RGBQUAD& b) {
                                     return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen &&
                                            a.rgbBlue == b.rgbBlue;
                                 })) {
        return nullptr;
    }
    return bitmap->memory;
}

std::shared_ptr<const void> KeepPackedRows(HBITMAP handle) {
    const Bitmap* bitmap = FindBitmap(handle.value);
    if (!bitmap || !bitmap->IsPacked()) return {};
    return bitmap->owned;
}

}  // namespace sw::gdi
