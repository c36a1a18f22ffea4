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
    bitmap.bitsPerPixel = picture.packed ? 24 : 32;
    bitmap.strideBytes = int32_t(std::abs(picture.pitch));
    bitmap.top = picture.top;
    bitmap.pitch = picture.pitch;
    bitmap.memory = picture.pitch < 0 ? picture.Row(picture.height - 1) : picture.top;
    bitmap.owned = std::move(picture.store);
    return HBITMAP{AddBitmap(std::move(bitmap))};
}

const void* DIBitsInPlace(HBITMAP handle, const BITMAPINFO* info) {
    const Bitmap* bitmap = FindBitmap(handle.value);
    if (!bitmap || !info || !bitmap->IsPacked() || bitmap->pitch > 0) return nullptr;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const bool sameRows = header.biBitCount == 24 && header.biCompression == BI_RGB &&
                          header.biWidth == bitmap->width && header.biHeight == bitmap->height &&
                          bitmap->strideBytes == DibStride(bitmap->width, 24);
    return sameRows ? bitmap->memory : nullptr;
}

}  // namespace sw::gdi
