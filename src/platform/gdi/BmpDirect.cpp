/*
 * Uncompressed 16, 24 and 32 bit pixel data becomes 32-bit display pixels, row by row.
 * DecodeDirectColour picks one path by depth and masks: packed expansion, a straight copy, a
 * 65536-entry table, or a conversion per pixel. The last two rest on Channel, which extracts one
 * colour through its mask and widens it by table.
 */
#include <bit>
#include <cstring>
#include <vector>

#include "platform/gdi/BitmapStore.h"
#include "platform/gdi/BmpDecode.h"
#include "platform/gdi/Objects.h"

namespace sw::gdi::detail {
namespace {

// One colour channel of a bit-field pixel, widened to 8 bits by repeating
// its bits (31 of 5 bits becomes 255), or cut to its top 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    uint8_t widened[256] = {};

    explicit Channel(uint32_t m) : mask(m) {
        if (mask == 0) return;
        shift = std::countr_zero(mask);
        // The width runs from the lowest to the highest set bit: mask 0x03E0 gives shift 5 and 5
        // bits.
        bits = std::bit_width(mask >> shift);
        const int kept = bits < 8 ? bits : 8;
        for (uint32_t v = 0; v < (1u << kept); ++v) {
            uint32_t out = 0;
            for (int filled = 0; filled < 8; filled += kept) out = (out << kept) | v;
            // Drops the surplus low bits of the repeats. For 5 bits, two repeats make 10 bits and
            // the shift is 2, so 16 becomes 528 >> 2 = 132.
            widened[v] = uint8_t(out >> ((8 + kept - 1) / kept * kept - 8));
        }
    }

    uint32_t Of(uint32_t pixel) const {
        if (mask == 0) return 0;
        uint32_t v = (pixel & mask) >> shift;
        // Keeps the index below 256, the size of the table.
        if (bits > 8) v >>= bits - 8;
        return widened[v];
    }
};

uint32_t Read16(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); }
uint32_t Read32(const uint8_t* p) {
    uint32_t v;
    // Copied bytewise because pixel data may start at an unaligned offset.
    std::memcpy(&v, p, 4);
    return v;
}

void Row32(const uint8_t* in, uint32_t* out, int32_t width) {
    std::memcpy(out, in, size_t(width) * 4);
    // The stored fourth byte may hold anything, so it is overwritten with 0xFF.
    for (int32_t x = 0; x < width; ++x) out[x] |= 0xFF000000u;
}

}  // namespace

void DecodeDirectColour(const BmpLayout& layout, const uint8_t* data, Picture& bitmap) {
    const uint8_t* pixels = data + layout.pixelOffset;
    const bool plain32 = layout.bitsPerPixel == 32 && layout.masks[0] == 0xFF0000 &&
                         layout.masks[1] == 0xFF00 && layout.masks[2] == 0xFF;
    std::vector<uint32_t> lookup16;  // every 16-bit value's pixel
    const Channel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]);
    auto convert = [&](uint32_t v) { return 0xFF000000u | (red.Of(v) << 16) | (green.Of(v) << 8) | blue.Of(v); };
    if (layout.bitsPerPixel == 16) {
        lookup16.resize(65536);
        for (uint32_t v = 0; v < 65536; ++v) lookup16[v] = convert(v);
    }
    for (int32_t y = 0; y < layout.height; ++y) {
        const uint8_t* in = pixels + layout.stride * size_t(y);
        // Bottom-up files store the lowest row first: with height 3, stored row 0 goes to picture
        // row 2.
        uint32_t* out = reinterpret_cast<uint32_t*>(bitmap.Row(layout.topDown ? y : layout.height - 1 - y));
        if (layout.bitsPerPixel == 24) {
            ExpandPackedRow(in, out, layout.width);
        } else if (plain32) {
            Row32(in, out, layout.width);
        } else if (layout.bitsPerPixel == 16) {
            for (int32_t x = 0; x < layout.width; ++x) out[x] = lookup16[Read16(in + 2 * x)];
        } else {
            for (int32_t x = 0; x < layout.width; ++x) out[x] = convert(Read32(in + 4 * x));
        }
    }
}

}  // namespace sw::gdi::detail
