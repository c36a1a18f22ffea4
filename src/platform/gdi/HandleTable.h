#pragma once

// One table of every live drawing object. Handle values count up and are
// never reused, so a stale handle cannot name a newer object.

#include <cstdint>

#include "platform/gdi/Objects.h"

namespace sw::gdi::detail {

uint32_t AddDeviceContext(DeviceContext dc);
uint32_t AddBitmap(Bitmap bitmap);
uint32_t AddBrush(Brush brush);
uint32_t AddPalette(Palette palette);

// The object a handle names, or null when the handle is null, stale or of
// another kind. Pointers stay valid until that object is removed.
DeviceContext* FindDC(uint32_t handle);
Bitmap* FindBitmap(uint32_t handle);
Brush* FindBrush(uint32_t handle);
Palette* FindPalette(uint32_t handle);

ObjectKind KindOf(uint32_t handle);
void Remove(uint32_t handle);
size_t LiveCount();

// The shared 1x1 bitmap every new DC starts with.
uint32_t StockBitmap();

// The bitmap selected into a DC, in the display format or an 8-bit section,
// or null for a bad DC or the screen DC (or when a bitmap's packed rows
// cannot be unpacked for want of memory).
Bitmap* SurfaceOf(uint32_t dcHandle);

// Like SurfaceOf, but packed rows stay packed: for reading only.
const Bitmap* ReadableSurfaceOf(uint32_t dcHandle);

}  // namespace sw::gdi::detail
