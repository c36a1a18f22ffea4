#include <algorithm>
#include <array>
#include <vector>

#include "platform/gdi/BmpDecode.h"
#include "platform/gdi/Objects.h"

namespace sw::gdi::detail {
namespace {

// Every index's pixel. An index past a short colour table takes the table's
// last entry, as the common readers do.
std::array<uint32_t, 256> PixelsOfIndices(const std::vector<RGBQUAD>& colours) {
    std::array<uint32_t, 256> pixels{};
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = PixelOf(colours[std::min(i, colours.size() - 1)]);
    return pixels;
}

}  // namespace

void DecodeIndexed(const BmpLayout& layout, const uint8_t* data, Picture& bitmap) {
    const std::array<uint32_t, 256> pixels = PixelsOfIndices(layout.colours);
    const int bits = layout.bitsPerPixel;
    const uint32_t mask = (1u << bits) - 1;
    const int perByte = 8 / bits;
    for (int32_t y = 0; y < layout.height; ++y) {
        const uint8_t* in = data + layout.pixelOffset + layout.stride * size_t(y);
        uint32_t* out = reinterpret_cast<uint32_t*>(bitmap.Row(layout.topDown ? y : layout.height - 1 - y));
        if (bits == 8) {
            for (int32_t x = 0; x < layout.width; ++x) out[x] = pixels[in[x]];
            continue;
        }
        // The first pixel of a byte is in its highest bits.
        for (int32_t x = 0; x < layout.width; ++x) {
            const int shift = 8 - bits * (x % perByte + 1);
            out[x] = pixels[(in[x / perByte] >> shift) & mask];
        }
    }
}

}  // namespace sw::gdi::detail
