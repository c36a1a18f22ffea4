#pragma once

// Decoders for the BMP forms we read: 1, 4 and 8 bits per pixel, 16, 24 and
// 32 bits per pixel (plain and with bit fields), RLE8 and RLE4. Each writes
// every pixel of `out`, a display-format picture of the layout's size.

#include <cstdint>

#include "platform/gdi/BmpHeader.h"
#include "platform/gdi/Picture.h"

namespace sw::gdi::detail {

void DecodeIndexed(const BmpLayout& layout, const uint8_t* data, Picture& out);
void DecodeDirectColour(const BmpLayout& layout, const uint8_t* data, Picture& out);
void DecodeRunLength(const BmpLayout& layout, const uint8_t* data, Picture& out);

}  // namespace sw::gdi::detail
