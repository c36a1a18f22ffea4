#pragma once

// JPEG pictures decoded by libjpeg straight into the picture's own memory,
// shrunk by the decoder (by eighths, down to 1/8) when a smaller size is all the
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

// In eighths, the smallest scale the decoder shrinks by (1/8 to 8/8) that
// leaves the stored picture at least the size needed of the upright one;
// 8 (full size) when nothing is needed.
int ShrinkEighths(PictureSize stored, bool sideways, const SizeNeeded& needed);

}  // namespace sw::pictures::detail
