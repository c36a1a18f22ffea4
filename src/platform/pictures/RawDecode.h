#pragma once

// Camera RAW pictures through libraw: the sensor data developed with the
// camera's white balance into sRGB, upright as the camera held it. The
// preview picture such files carry is never used in its place: a file whose
// sensor data libraw cannot develop is refused, named.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/BmpSize.h"
#include "platform/gdi/LoadFailure.h"
#include "platform/gdi/Picture.h"

namespace sw::pictures::detail {

// RAW files are known by their names (DNG, CR2, CR3, NEF, ARW, ORF, RW2,
// RAF): most are TIFF inside, and a TIFF reader would show their preview.
bool IsRawName(std::string_view path);

// The developed picture's size from the file's headers; nothing, and
// `why`, for a file libraw refuses or a size over the cap.
std::optional<gdi::PictureSize> RawSize(const std::string& path, gdi::LoadFailure* why);

gdi::Picture DecodeRaw(const uint8_t* data, size_t size, gdi::LoadFailure* why);

}  // namespace sw::pictures::detail
