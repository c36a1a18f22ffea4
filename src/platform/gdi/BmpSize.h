#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/gdi/LoadFailure.h"

namespace sw::gdi {

struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;
};

// The width and height a .bmp file's headers give, read from its first 2 KiB
// and its length alone: no pixel is decoded, so a folder of large pictures is
// sized in moments. Refused (nothing, and `why`) for what DecodeBmpFile
// refuses from the headers: another kind of file, a form it does not read, a
// size over the cap, pixel data shorter than the headers promise.
std::optional<PictureSize> ReadBmpSize(const std::string& path, LoadFailure* why = nullptr);

}  // namespace sw::gdi
