#pragma once

// A picture's brightness in linear light, and brightness changed without
// shifting its colours: every channel scaled alike in linear light.

#include <cstdint>
#include <optional>

#include "platform/gdi/Picture.h"

namespace sw::deflicker {

// A rectangle of the frame, in its pixels.
struct Region {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The mean luminance (Rec. 709 weights of the linear sRGB channels, 0 to
// 1) of the picture, or of the part of `region` inside it when that part
// is not empty. Nothing for an empty picture.
std::optional<double> MeanLuminance(const gdi::Picture& picture, const std::optional<Region>& region);

// Every channel of every pixel times `gain` in linear light, clipped at
// white, back in sRGB. A gain of 1 leaves the picture as it is.
void ApplyGain(gdi::Picture& picture, double gain);

}  // namespace sw::deflicker
