#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sw::testing {

// Writes a plain 24-bit bottom-up BMP file (40-byte header, no colour table)
// of the given pixels: blue, green, red for each pixel, rows top-down and
// packed. False when the file cannot be written.
bool WriteBmp24(const std::string& path, int32_t width, int32_t height,
                const std::vector<uint8_t>& topDownBgr);

}  // namespace sw::testing
