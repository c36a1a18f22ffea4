#pragma once

// JPEG pictures decoded by libjpeg straight into the picture's own memory,
// shrunk by the decoder (1/2, 1/4 or 1/8) when a smaller size is all the
// caller needs, and turned upright by the camera's orientation tag. CMYK
// pictures are left to Qt's reader, which knows Adobe's inverted form.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/gdi/LoadFailure.h"
#include "platform/gdi/Picture.h"
#include "platform/pictures/Picture.h"

namespace sw::pictures::detail {

// The start-of-picture marker and the first marker after it.
bool LooksLikeJpeg(const uint8_t* data, size_t size);

// The picture, or an empty one and `why`; nothing for a JPEG in CMYK.
std::optional<gdi::Picture> DecodeJpeg(const uint8_t* data, size_t size, gdi::LoadFailure* why,
                                       const SizeNeeded& needed);

// The largest power of two (up to 8, what the decoder shrinks by) by which
// the stored size divides and stays at least the size needed of the upright
// picture; 1 when nothing is needed.
int ShrinkDivisor(PictureSize stored, bool sideways, const SizeNeeded& needed);

}  // namespace sw::pictures::detail
