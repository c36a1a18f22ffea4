#pragma once

#include <cstdint>

// Hue, lightness and saturation in single precision, as the lightness effect
// uses them. H is in sixths of the colour circle (0 red, 2 green, 4 blue)
// from -1 to 5, a magenta-red hue coming out below 0; S and L are 0 to 1.
namespace sw::hls {

struct Hls {
    float hue;
    float lightness;
    float saturation;
};

struct Rgb32 {
    int32_t red;
    int32_t green;
    int32_t blue;
};

Hls RGBToHLS(uint8_t red, uint8_t green, uint8_t blue);

// Components are 255 times the channel, rounded half to even and not clamped:
// a lightness above 1 gives values above 255. Values too large for 32 bits
// saturate there instead of overflowing.
Rgb32 HLSToRGB(float hue, float saturation, float lightness);

}  // namespace sw::hls
