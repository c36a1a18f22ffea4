#pragma once

// Decoders for the BMP forms we read: 1, 4 and 8 bits per pixel, 16, 24 and
// 32 bits per pixel (plain and with bit fields), RLE8 and RLE4. Each returns the handle
// value of a new display-format bitmap, 0 when memory is refused.

#include <cstdint>

#include "platform/gdi/BmpHeader.h"

namespace sw::gdi::detail {

uint32_t DecodeIndexed(const BmpLayout& layout, const uint8_t* data);
uint32_t DecodeDirectColour(const BmpLayout& layout, const uint8_t* data);
uint32_t DecodeRunLength(const BmpLayout& layout, const uint8_t* data);

}  // namespace sw::gdi::detail
