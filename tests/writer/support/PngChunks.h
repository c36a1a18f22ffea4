#pragma once

#include <cstdint>
#include <vector>

namespace sw::testing {

// A PNG file that stops after its header chunk (8-bit grey of the given
// size, check sum right): its size can be read, its pixels never decoded.
std::vector<uint8_t> PngHeaderAlone(uint32_t width, uint32_t height);

// A whole PNG file of one grey level (8-bit grey, its data stored without
// compression), of any size a decoder takes: ImageMagick makes none with a
// side over its own limit of 16384 pixels.
std::vector<uint8_t> GreyPng(uint32_t width, uint32_t height, uint8_t level);

}  // namespace sw::testing
