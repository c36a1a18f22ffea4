#pragma once

// HEIF and HEIC pictures (phones' stills) through libheif: the primary
// image, upright (its rotation and mirroring boxes applied), transparency
// laid over black.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/gdi/BmpSize.h"
#include "platform/gdi/LoadFailure.h"
#include "platform/gdi/Picture.h"

namespace sw::pictures::detail {

// An ISO base media file whose brand libheif takes for a still picture.
bool LooksLikeHeif(const uint8_t* data, size_t size);

// The primary image's upright size from the file's boxes, no pixel decoded;
// nothing, and `why`, for a file libheif refuses or a size over the cap.
std::optional<gdi::PictureSize> HeifSize(const std::string& path, gdi::LoadFailure* why);

gdi::Picture DecodeHeif(const uint8_t* data, size_t size, gdi::LoadFailure* why);

}  // namespace sw::pictures::detail
