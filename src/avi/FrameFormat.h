#pragma once

#include <cstdint>
#include <limits>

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

// A side rounded up to a multiple (a compressor's size rule), for padding by
// black columns or rows; a multiple of 1 or less keeps it.
constexpr int32_t PaddedSide(int32_t side, int32_t multiple) {
    if (multiple <= 1 || side <= 0) return side;
    const int64_t padded = (int64_t(side) + multiple - 1) / multiple * multiple;
    return padded > std::numeric_limits<int32_t>::max() ? side : int32_t(padded);
}

}  // namespace sw::avi
