#pragma once

#include <cstdint>

namespace sw::avi {

// Frame layout shared by the stream format and every sample: rows bottom-up,
// each padded to a multiple of 4 bytes. Computed in 64 bits so that no width
// can wrap; callers check the result before they allocate.
constexpr int64_t BytesPerRow(int32_t width, int32_t bitsPerPixel) {
    return (int64_t(width) * (bitsPerPixel / 8) + 3) & ~int64_t(3);
}

constexpr int64_t FrameBytes(int32_t width, int32_t height, int32_t bitsPerPixel) {
    return BytesPerRow(width, bitsPerPixel) * height;
}

}  // namespace sw::avi
