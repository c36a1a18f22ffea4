/*
 * Creates and deletes device contexts and tracks which bitmap each one holds. The link runs both
 * ways: the DC stores the bitmap's handle and the bitmap's selectedInto stores the DC's.
 * CreateSurfaceDC, SelectObject and DeleteDC keep the two sides in step, and DeleteObject relies
 * on selectedInto to refuse a bitmap in use. The stock bitmap is left out of the back link because
 * many DCs hold it at once.
 */
#include <algorithm>
#include <cstring>
#include <strings.h>

#include "platform/gdi/BitmapStore.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/HandleTable.h"

namespace sw::gdi {

using namespace detail;

HDC CreateDC(const char* driver, const char*, const char*, const void*) {
    if (!driver || strcasecmp(driver, "DISPLAY") != 0) return HDC{};
    DeviceContext dc;
    dc.display = true;
    dc.bitmap = StockBitmap();
    return HDC{AddDeviceContext(dc)};
}

HDC CreateCompatibleDC(HDC hdc) {
    // `hdc` is only checked for being live; nothing is copied from it, so the new DC starts with
    // default settings.
    if (hdc && !FindDC(hdc.value)) return HDC{};
    DeviceContext dc;
    dc.bitmap = StockBitmap();
    return HDC{AddDeviceContext(dc)};
}

HDC CreateSurfaceDC(uint8_t* bits, int32_t width, int32_t height, int32_t strideBytes) {
    // The stride is compared in pixels: for width 3, 12 bytes give 3 and pass, 8 give 2 and fail.
    // A negative stride fails the same test.
    if (!bits || reinterpret_cast<uintptr_t>(bits) % 4 != 0 || strideBytes % 4 != 0 ||
        !SizeWithinCap(width, height) || strideBytes / 4 < width)
        return HDC{};
    Bitmap surface;
    surface.width = width;
    surface.height = height;
    surface.strideBytes = strideBytes;
    surface.memory = surface.top = bits;
    surface.pitch = strideBytes;
    surface.ownedByDC = true;
    // Each side needs the other's handle, so the bitmap is added first, then the DC that names it,
    // and the back link is filled in last. That takes a fresh look-up because `surface` has been
    // moved into the table.
    const uint32_t bitmap = AddBitmap(std::move(surface));
    DeviceContext dc;
    dc.bitmap = dc.ownBitmap = bitmap;
    const uint32_t handle = AddDeviceContext(dc);
    FindBitmap(bitmap)->selectedInto = handle;
    return HDC{handle};
}

bool DeleteDC(HDC hdc) {
    DeviceContext* dc = FindDC(hdc.value);
    if (!dc) return false;
    if (Bitmap* selected = FindBitmap(dc->bitmap); selected && selected->selectedInto == hdc.value)
        selected->selectedInto = 0;
    // The DC's own bitmap goes even when another one is selected at the time. It must be removed
    // before the DC, as `dc` points into the table entry that the next line destroys.
    if (dc->ownBitmap) Remove(dc->ownBitmap);
    Remove(hdc.value);
    return true;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DeviceContext* dc = FindDC(hdc.value);
    Bitmap* bitmap = FindBitmap(object.value);
    if (!dc || !bitmap || dc->display) return HGDIOBJ{};
    const HGDIOBJ previous{dc->bitmap};
    // Must precede the selectedInto test below, which would refuse this bitmap for being selected
    // into this very DC.
    if (dc->bitmap == object.value) return previous;
    if (!bitmap->stock && bitmap->selectedInto != 0) return HGDIOBJ{};
    // A surface DC's own bitmap belongs to that DC alone.
    if (bitmap->ownedByDC && dc->ownBitmap != object.value) return HGDIOBJ{};
    // A displaced surface bitmap is unlinked too, but its ownedByDC flag still keeps it from being
    // deleted or selected into another DC.
    if (Bitmap* old = FindBitmap(dc->bitmap); old && !old->stock) old->selectedInto = 0;
    if (!bitmap->stock) bitmap->selectedInto = hdc.value;
    dc->bitmap = object.value;
    return previous;
}

bool DeleteObject(HGDIOBJ object) {
    switch (KindOf(object.value)) {
        case ObjectKind::Bitmap: {
            const Bitmap* bitmap = FindBitmap(object.value);
            if (bitmap->stock || bitmap->ownedByDC || bitmap->selectedInto != 0) return false;
            break;
        }
        case ObjectKind::Brush:
        case ObjectKind::Palette:
            break;
        default:
            return false;
    }
    Remove(object.value);
    return true;
}

int GetObject(HGDIOBJ object, int size, void* out) {
    const Bitmap* bitmap = FindBitmap(object.value);
    if (!bitmap) return 0;
    // Tested before `size`, so a size query works with a size of 0. The `size <= 0` test then
    // keeps a negative size from becoming a huge size_t below.
    if (!out) return int(sizeof(BITMAP));
    if (size <= 0) return 0;
    BITMAP description;
    description.bmWidth = bitmap->width;
    description.bmHeight = bitmap->height;
    // Packed rows are how a bitmap was loaded, not what it is: a display-format bitmap.
    description.bmWidthBytes = bitmap->IsPacked() ? bitmap->width * 4 : bitmap->strideBytes;
    description.bmPlanes = 1;
    description.bmBitsPixel = uint16_t(bitmap->IsPacked() ? 32 : bitmap->bitsPerPixel);
    description.bmBits = bitmap->IsDib() ? bitmap->memory : nullptr;
    const size_t count = std::min(size_t(size), sizeof(BITMAP));
    std::memcpy(out, &description, count);
    return int(count);
}

int SetStretchBltMode(HDC hdc, int mode) {
    DeviceContext* dc = FindDC(hdc.value);
    if (!dc || mode < BLACKONWHITE || mode > HALFTONE) return 0;
    const int previous = dc->stretchMode;
    dc->stretchMode = mode;
    return previous;
}

int GetStretchBltMode(HDC hdc) {
    const DeviceContext* dc = FindDC(hdc.value);
    return dc ? dc->stretchMode : 0;
}

size_t LiveObjectCount() { return LiveCount(); }

}  // namespace sw::gdi
