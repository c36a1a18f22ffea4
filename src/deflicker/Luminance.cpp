/*
 * Measures and scales brightness in linear light, because sRGB bytes are not proportional to
 * light. MeanLuminance counts how often each byte level occurs in each channel and weights the
 * totals; ApplyGain turns the gain into a 256-entry byte map and runs the pixels through it. Both
 * share one sRGB-to-linear table and touch only the first three bytes of a pixel.
 */
#include "deflicker/Luminance.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sw::deflicker {
namespace {

// The inverse of ToSrgb for values from 0 to 1: an sRGB 0.5 is only about 0.214 in linear light.
double ToLinear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double ToSrgb(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

const std::array<double, 256>& LinearOf() {
    // Built on the first call and kept, so the costly power function runs per level and not per
    // pixel.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (int v = 0; v < 256; ++v) linear[size_t(v)] = ToLinear(v / 255.0);
        return linear;
    }();
    return table;
}

// Bytes a pixel: a 24-bit file's own rows or display BGRX.
int32_t Step(const gdi::Picture& picture) {
    return picture.packed ? 3 : 4;
}

}  // namespace

std::optional<double> MeanLuminance(const gdi::Picture& picture, const std::optional<Region>& region) {
    if (!picture || picture.width < 1 || picture.height < 1) return std::nullopt;
    int32_t left = 0, top = 0, right = picture.width, bottom = picture.height;
    if (region) {
        const int32_t l = std::clamp(region->x, 0, picture.width);
        const int32_t t = std::clamp(region->y, 0, picture.height);
        // The far edge is added in 64 bits so that a large x plus width cannot overflow. With x =
        // -10 and width 30 in a picture 100 wide, l is 0 and r is 20.
        const int32_t r = std::clamp(int32_t(std::min<int64_t>(int64_t(region->x) + region->width, INT32_MAX)), 0,
                                     picture.width);
        const int32_t b = std::clamp(int32_t(std::min<int64_t>(int64_t(region->y) + region->height, INT32_MAX)), 0,
                                     picture.height);
        // A region with no area inside the picture leaves the bounds at the whole picture, so the
        // division at the end never meets a zero area.
        if (r > l && b > t) left = l, top = t, right = r, bottom = b;
    }
    // Sums per channel level, so the linear table is read once a level.
    std::array<std::array<uint64_t, 256>, 3> counts{};
    const int32_t step = Step(picture);
    for (int32_t y = top; y < bottom; ++y) {
        const uint8_t* pixel = picture.Row(y) + size_t(left) * size_t(step);
        for (int32_t x = left; x < right; ++x, pixel += step) {
            ++counts[0][pixel[0]];
            ++counts[1][pixel[1]];
            ++counts[2][pixel[2]];
        }
    }
    // The weights add up to 1, so an all-white area gives 1.
    const std::array<double, 3> weights = {0.0722, 0.7152, 0.2126};  // blue, green, red
    double sum = 0;
    for (size_t channel = 0; channel < 3; ++channel) {
        for (size_t level = 0; level < 256; ++level) {
            sum += weights[channel] * LinearOf()[level] * double(counts[channel][level]);
        }
    }
    return sum / (double(right - left) * double(bottom - top));
}

void ApplyGain(gdi::Picture& picture, double gain) {
    // Written as !(gain > 0) so that a NaN is turned away along with zero and negative gains.
    if (!picture || std::abs(gain - 1) < 1e-9 || !(gain > 0)) return;
    std::array<uint8_t, 256> level{};
    for (size_t v = 0; v < 256; ++v) {
        // Clipping before the conversion keeps the result within a byte. With a gain of 2, level
        // 128 is about 0.216 linear, doubles to 0.432 and comes back as 176.
        const double linear = std::min(1.0, LinearOf()[v] * gain);
        level[v] = uint8_t(std::lround(255 * ToSrgb(linear)));
    }
    const int32_t step = Step(picture);
    for (int32_t y = 0; y < picture.height; ++y) {
        uint8_t* pixel = picture.Row(y);
        for (int32_t x = 0; x < picture.width; ++x, pixel += step) {
            pixel[0] = level[pixel[0]];
            pixel[1] = level[pixel[1]];
            pixel[2] = level[pixel[2]];
        }
    }
}

}  // namespace sw::deflicker
