#pragma once

// Raster operations on rows of pixels already in the destination's format.

#include <cstdint>

namespace sw::gdi::detail {

bool IsKnownRop(uint32_t rop);
bool RopUsesSource(uint32_t rop);

// dst[i] = rop(src[i], dst[i]) for 32-bit BGRX rows (the X byte stays 0xFF)
// and for 8-bit index rows. `src` may be null when the rop ignores it.
void ApplyRop(uint32_t rop, const uint32_t* src, uint32_t* dst, int32_t count);
void ApplyRop(uint32_t rop, const uint8_t* src, uint8_t* dst, int32_t count);

}  // namespace sw::gdi::detail
