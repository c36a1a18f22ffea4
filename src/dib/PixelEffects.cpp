/*
 * Alters the look of the 8-bit section. The colour effects rewrite its colour table through
 * ApplyColourEffect and leave the pixel indices alone, while RandomiseBits overwrites the indices
 * and leaves the table alone.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>

#include "dib/Hls.h"
#include "dib/cDIBSection256.h"
#include "platform/gdi/Gdi.h"
#include "platform/runtime/RuntimeErrors.h"

namespace sw {
namespace {

// A component as the run time stores it into a byte: out of range overflows.
uint8_t ByteOrOverflow(int64_t value) {
    if (value < 0 || value > 255) rt::Raise(rt::kOverflow);
    return static_cast<uint8_t>(value);
}

uint8_t Clamped(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// Microseconds since local midnight: the time of day that seeds the generator.
uint64_t TimeOfDaySeed() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    const auto sinceMidnight = std::chrono::seconds(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
    // The remainder of the clock within its second supplies the microseconds that the broken-down
    // time lacks.
    const auto fraction = now.time_since_epoch() % std::chrono::seconds(1);
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(sinceMidnight + fraction).count());
}

}  // namespace

// Reads the current table into pending_, transforms it into a local copy and writes that back in
// one call. If a transform raises partway, the section keeps its old colours, though pending_ has
// already been replaced.
template <typename Transform>
void cDIBSection256::ApplyColourEffect(Transform transform) {
    const uint32_t n = gdi::GetDIBColorTable(hdc_, 0, 256, pending_.data());
    if (n == 0) return;  // no section: nothing to change
    ColourTable working{};
    for (uint32_t i = 0; i < n; ++i) {
        working[i] = transform(pending_[i]);
        working[i].rgbReserved = 0;
    }
    gdi::SetDIBColorTable(hdc_, 0, 256, working.data());
}

void cDIBSection256::Invert() {
    ApplyColourEffect([](const gdi::RGBQUAD& c) {
        return gdi::RGBQUAD{static_cast<uint8_t>(255 - c.rgbBlue), static_cast<uint8_t>(255 - c.rgbGreen),
                            static_cast<uint8_t>(255 - c.rgbRed), 0};
    });
}

void cDIBSection256::Fade(int32_t lAmount) {
    // The product is a 32-bit number: beyond it the run time overflows too.
    const auto faded = [lAmount](uint8_t component) {
        // An amount of 255 keeps a component as it is. With 128, a component of 200 gives 25600 /
        // 255, cut to 100; with 300, a component of 255 gives 300 and raises.
        const int64_t product = int64_t{lAmount} * component;
        if (product < INT32_MIN || product > INT32_MAX) rt::Raise(rt::kOverflow);
        return ByteOrOverflow(product / 255);
    };
    ApplyColourEffect([&](const gdi::RGBQUAD& c) {
        return gdi::RGBQUAD{faded(c.rgbBlue), faded(c.rgbGreen), faded(c.rgbRed), 0};
    });
}

void cDIBSection256::GrayScale() {
    ApplyColourEffect([](const gdi::RGBQUAD& c) {
        // The weights add up to 1000, so white stays 255 and the result fits a byte. Pure red
        // gives 56.61, stored as 57.
        const double weighted = (222.0 * c.rgbRed + 707.0 * c.rgbGreen + 71.0 * c.rgbBlue) / 1000.0;
        const auto grey = static_cast<uint8_t>(std::nearbyint(weighted));
        return gdi::RGBQUAD{grey, grey, grey, 0};
    });
}

void cDIBSection256::AdjustLightness(int32_t lAmount) {
    const auto factor = static_cast<float>(lAmount / 100.0);
    ApplyColourEffect([factor](const gdi::RGBQUAD& c) {
        const hls::Hls hls = hls::RGBToHLS(c.rgbRed, c.rgbGreen, c.rgbBlue);
        // A factor above 1 can push lightness past 1, which is why the components are clamped:
        // white at 150 percent comes out as 382 and is stored as 255.
        const hls::Rgb32 rgb = hls::HLSToRGB(hls.hue, hls.saturation, hls.lightness * factor);
        return gdi::RGBQUAD{Clamped(rgb.blue), Clamped(rgb.green), Clamped(rgb.red), 0};
    });
}

void cDIBSection256::RandomiseBits() {
    const gdi::BITMAP own = OwnSection();
    // OwnSection reports a null address when there is no section, so pixels are written only if
    // bits_ is the address of the current one.
    if (!bits_ || own.bmBits != bits_) return;
    // The generator uses the seed modulo 2 to the 32nd, less than a full day of microseconds.
    std::mt19937 generator(static_cast<std::mt19937::result_type>(TimeOfDaySeed()));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int32_t row = 0; row < own.bmHeight; ++row) {
        // Rows start bmWidthBytes apart, but only bmWidth bytes are filled, so the padding at the
        // end of a row keeps its contents.
        uint8_t* pixel = bits_ + static_cast<ptrdiff_t>(row) * own.bmWidthBytes;
        for (int32_t x = 0; x < own.bmWidth; ++x) {
            // Rounding gives 0 and 255 half the share of the values between them.
            pixel[x] = static_cast<uint8_t>(std::nearbyint(unit(generator) * 255.0));
        }
    }
}

}  // namespace sw
