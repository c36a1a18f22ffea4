#pragma once

// Truevision TGA, read by ourselves: Qt's reader takes only files with the
// TGA 2.0 footer and ignores the origin bits, so most TGA files would come
// out refused or upside down.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/pictures/Picture.h"

namespace sw::pictures::detail {

// Whether the bytes start like a TGA header this reader takes (colour-mapped,
// true-colour or grey, plain or run-length).
bool LooksLikeTarga(const uint8_t* data, size_t size);

// Types 1, 2, 3, 9, 10, 11; 8, 15, 16, 24 and 32 bits; every origin. The size
// is checked against the cap, and the data's length against what the pixels
// need, before pixels are allocated; data that ends early is kCutShort, a
// colour-mapped pixel outside its map kDamaged.
gdi::Picture DecodeTarga(const uint8_t* data, size_t size, gdi::LoadFailure* why);

}  // namespace sw::pictures::detail
