#pragma once

// Netpbm pictures (PBM, PGM, PPM; plain and raw), read by ourselves: Qt's
// reader wraps sample values above the header's maximum modulo 256 and refuses
// plain PBM files whose digits stand without blanks between them, both of
// which the format allows or forbids plainly.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/gdi/BmpSize.h"
#include "platform/pictures/Picture.h"

namespace sw::pictures::detail {

// Whether the bytes start with a Netpbm signature (P1 to P6).
bool LooksLikePnm(const uint8_t* data, size_t size);

// P1 to P6, maximum values 1 to 65535, scaled to 8 bits rounding down. The
// size is checked against the cap, and the data's length against what the
// pixels need, before pixels are allocated. A header that is not a number
// where one belongs is kDamaged, data that ends early kCutShort, a sample
// above the maximum kDamaged.
gdi::Picture DecodePnm(const uint8_t* data, size_t size, gdi::LoadFailure* why);

// The width and height the header states (the bytes may end after it);
// nothing when they are not two numbers above 0.
std::optional<gdi::PictureSize> PnmStatedSize(const uint8_t* data, size_t size);

}  // namespace sw::pictures::detail
