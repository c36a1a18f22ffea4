#pragma once

#include <cstdint>
#include <cstring>

namespace sw::gdi {

// Calls `use(pixel)` for each of a packed BGR row's `width` pixels, in order,
// as 0x00RRGGBB. Four pixels (twelve bytes) are read as three words: per
// pixel this is the hot loop of every 24-bit picture.
template <typename Use>
inline void ForEachPackedPixel(const uint8_t* in, int32_t width, Use&& use) {
    const auto word = [](const uint8_t* p) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    };
    int32_t x = 0;
    for (; x + 4 <= width; x += 4, in += 12) {
        const uint32_t w0 = word(in), w1 = word(in + 4), w2 = word(in + 8);
        use(w0 & 0xFFFFFFu);
        use(((w0 >> 24) | (w1 << 8)) & 0xFFFFFFu);
        use(((w1 >> 16) | (w2 << 16)) & 0xFFFFFFu);
        use(w2 >> 8);
    }
    for (; x < width; ++x, in += 3) use(uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16);
}

}  // namespace sw::gdi
