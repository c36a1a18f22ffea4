/*
 * Converts colours between 8-bit RGB and hue, lightness and saturation. A round trip relies on
 * both directions using the same hue sixths and treating zero saturation as grey.
 */
#include "dib/Hls.h"

#include <algorithm>
#include <cmath>

namespace sw::hls {
namespace {

// Rounds half to even (the default floating-point rounding mode) and keeps
// the result within 32 bits.
int32_t ScaledComponent(float channel) {
    const float scaled = std::nearbyint(channel * 255.0f);
    if (!(scaled > -2147483648.0f)) return INT32_MIN;  // also catches NaN
    if (scaled >= 2147483648.0f) return INT32_MAX;
    return static_cast<int32_t>(scaled);
}

}  // namespace

Hls RGBToHLS(uint8_t red, uint8_t green, uint8_t blue) {
    const float r = red / 255.0f, g = green / 255.0f, b = blue / 255.0f;
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    const float lightness = (max + min) / 2.0f;
    // Greys leave here because the divisions below would be by zero; their hue of 0 is a
    // placeholder.
    if (max == min) return Hls{0.0f, lightness, 0.0f};

    const float d = max - min;
    const float saturation = lightness <= 0.5f ? d / (max + min) : d / (2.0f - max - min);
    float hue;
    // The largest channel picks the offset and the other two the position around it. Red 255,
    // green 0, blue 128 gives (0 - 0.502) / 1, about -0.5.
    if (max == r) hue = (g - b) / d;
    else if (max == g) hue = 2.0f + (b - r) / d;
    else hue = 4.0f + (r - g) / d;
    return Hls{hue, lightness, saturation};
}

Rgb32 HLSToRGB(float hue, float saturation, float lightness) {
    if (saturation == 0.0f) {
        const int32_t grey = ScaledComponent(lightness);
        return Rgb32{grey, grey, grey};
    }
    // m1 is the smallest channel and m2 the largest, with the lightness as their mean. Lightness
    // 0.5 at saturation 1 gives 0 and 1.
    const float m1 = lightness <= 0.5f ? lightness * (1.0f - saturation)
                                       : lightness - saturation * (1.0f - lightness);
    const float m2 = 2.0f * lightness - m1;
    const float span = m2 - m1;
    float r, g, b;
    if (hue < 0.0f) {
        r = m2, g = m1, b = m1 - hue * span;
    } else if (hue < 1.0f) {
        r = m2, g = m1 + hue * span, b = m1;
    } else if (hue < 2.0f) {
        r = m1 + (2.0f - hue) * span, g = m2, b = m1;
    } else if (hue < 3.0f) {
        r = m1, g = m2, b = m1 + (hue - 2.0f) * span;
    } else if (hue < 4.0f) {
        r = m1, g = m1 + (4.0f - hue) * span, b = m2;
    } else {
        r = m1 + (hue - 4.0f) * span, g = m1, b = m2;
    }
    return Rgb32{ScaledComponent(r), ScaledComponent(g), ScaledComponent(b)};
}

}  // namespace sw::hls
