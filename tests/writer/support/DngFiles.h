#pragma once

// Camera RAW files of our own making: an uncompressed 16-bit DNG whose
// sensor cells lie in an RGGB Bayer pattern, the camera's colours those of
// linear sRGB (D65), white balanced as shot (neutral), black 0, white 65535.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace sw::testing {

struct DngPicture {
    int32_t width = 0;   // even
    int32_t height = 0;  // even
    uint16_t orientation = 1;  // TIFF orientation tag: 1 upright, 6 turned right, ...
    // The linear red, green and blue (0 to 65535) at a pixel; each sensor
    // cell keeps its own colour's.
    std::function<std::array<uint16_t, 3>(int32_t x, int32_t y)> linear;
};

std::vector<uint8_t> MakeDng(const DngPicture& picture);

}  // namespace sw::testing
