#pragma once

// A camera's orientation tag (EXIF 0x0112) and the turn it asks for, for the
// readers that decode a JPEG themselves.

#include <cstddef>
#include <cstdint>

#include "platform/gdi/Picture.h"

namespace sw::pictures::detail {

// The orientation (1 to 8) stated in an APP1 marker's data ("Exif\0\0" and a
// TIFF structure); 1 (as stored) when the data says none or makes no sense.
int ExifOrientation(const uint8_t* data, size_t size);

// Whether the orientation swaps width and height (5 to 8).
inline bool TurnsSideways(int orientation) { return orientation >= 5 && orientation <= 8; }

// The stored picture turned and mirrored as the orientation asks, in new
// memory; the picture itself for orientation 1 or an unknown value. Empty
// when memory runs out.
gdi::Picture Upright(gdi::Picture stored, int orientation);

}  // namespace sw::pictures::detail
