/*
 * Unpacks the bytes of a TGA file into a display picture. The header is parsed and checked first,
 * then the colour map is read if there is one, then the pixels are unpacked in stored order into a
 * buffer, and last the rows are copied out as the origin bits ask. One read position moves through
 * the identification field, the map and the pixels, so these steps cannot change places.
 */
#include "platform/pictures/TargaDecode.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sw::pictures::detail {

namespace {

struct Header {
    uint8_t idLength, mapType, imageType;
    uint16_t mapFirst, mapLength;
    uint8_t mapBits;
    uint16_t width, height;
    uint8_t bits, descriptor;
};

// Put together byte by byte, low byte first, so alignment and the machine's byte order do not
// matter: 0x80 0x02 gives 640.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

// Needs 18 readable bytes; LooksLikeTarga checks the size before it calls this.
Header ParseHeader(const uint8_t* d) {
    return {d[0], d[1], d[2], U16(d + 3), U16(d + 5), d[7], U16(d + 12), U16(d + 14), d[16], d[17]};
}

bool Mapped(const Header& h) { return (h.imageType & 7) == 1; }
bool Grey(const Header& h) { return (h.imageType & 7) == 3; }

bool Valid(const Header& h) {
    const int kind = h.imageType & 7;
    // Clearing bit 3, the run-length flag, folds types 9 to 11 onto 1 to 3. Type 12 becomes 4 and
    // is refused.
    if ((h.imageType & ~8) < 1 || (h.imageType & ~8) > 3 || h.mapType > 1) return false;
    if (kind == 1) {
        return h.mapType == 1 && h.bits == 8 &&
               (h.mapBits == 15 || h.mapBits == 16 || h.mapBits == 24 || h.mapBits == 32);
    }
    if (kind == 3) return h.bits == 8;
    return h.bits == 15 || h.bits == 16 || h.bits == 24 || h.bits == 32;
}

uint32_t OverBlack(uint32_t b, uint32_t g, uint32_t r, uint32_t a) {
    // Adding 127 rounds to the nearest: 201 at alpha 128 gives 101, where plain division would
    // give 100.
    const auto scale = [a](uint32_t c) { return (c * a + 127) / 255; };
    return 0xFF000000u | (scale(r) << 16) | (scale(g) << 8) | scale(b);
}

// One stored colour of `bits` bits at p, as a display pixel.
uint32_t Colour(const uint8_t* p, int bits, bool alpha) {
    if (bits == 8) return 0xFF000000u | p[0] * 0x010101u;
    if (bits <= 16) {
        const uint32_t v = U16(p);
        // Repeats the top bits at the bottom so that full strength stays full: 31 becomes 255, not
        // 248.
        const auto widen = [](uint32_t five) { return (five << 3) | (five >> 2); };
        return 0xFF000000u | (widen((v >> 10) & 31) << 16) | (widen((v >> 5) & 31) << 8) |
               widen(v & 31);
    }
    if (bits == 32 && alpha) return OverBlack(p[0], p[1], p[2], p[3]);
    return 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

gdi::Picture Fail(gdi::LoadFailure* why, gdi::LoadFailure reason) {
    if (why) *why = reason;
    return {};
}

}  // namespace

bool LooksLikeTarga(const uint8_t* data, size_t size) {
    return size >= 18 && Valid(ParseHeader(data));
}

gdi::Picture DecodeTarga(const uint8_t* data, size_t size, gdi::LoadFailure* why) {
    if (!LooksLikeTarga(data, size)) return Fail(why, kNotAPicture);
    const Header h = ParseHeader(data);
    if (h.width == 0 || h.height == 0) return Fail(why, kNotAPicture);
    if (int64_t(h.width) * h.height > kMaxPixels) return Fail(why, kTooLarge);
    // The low four bits count the alpha bits. At zero the fourth byte of a 32-bit pixel is
    // ignored; taken as alpha, a zero there would turn the pixel black.
    const bool alpha = (h.descriptor & 15) != 0;
    size_t at = 18 + size_t(h.idLength);

    std::array<uint32_t, 256> map{};
    if (h.mapType == 1) {
        const size_t entryBytes = (h.mapBits + 7) / 8;
        // The map is stepped over even when the pixels do not use it, because they start after it.
        if (at + entryBytes * h.mapLength > size) return Fail(why, kCutShort);
        for (size_t i = 0; i < h.mapLength; ++i, at += entryBytes) {
            const size_t index = h.mapFirst + i;
            // An 8-bit pixel cannot name an entry above 255, so such entries are read past but not
            // kept.
            if (Mapped(h) && index < map.size()) map[index] = Colour(data + at, h.mapBits, alpha);
        }
    }
    const size_t pixelBytes = (h.bits + 7) / 8;
    const auto pixelAt = [&](const uint8_t* p) {
        return Mapped(h) ? map[*p] : Colour(p, Grey(h) ? 8 : h.bits, alpha);
    };
    // A colour-mapped pixel names an entry of the map; one outside it has no
    // colour, and black in its place would hide the damage.
    const auto inMap = [&](const uint8_t* p) {
        return !Mapped(h) || (*p >= h.mapFirst && *p < size_t(h.mapFirst) + h.mapLength);
    };

    // Stored order first; placed by the origin bits afterwards. The data must
    // be able to fill that memory before it is taken: a header alone would
    // otherwise make us clear a quarter of a gigabyte for nothing.
    const size_t count = size_t(h.width) * h.height;
    const bool runLength = (h.imageType & 8) != 0;
    // At best a packet gives 128 pixels for one code byte and one pixel. 300 pixels of 3 bytes
    // need at least 3 packets, so 12 bytes.
    const size_t leastBytes =
        runLength ? (count + 127) / 128 * (1 + pixelBytes) : count * pixelBytes;
    // The first test must come first: the subtraction is unsigned and would wrap.
    if (at > size || size - at < leastBytes) return Fail(why, kCutShort);
    std::vector<uint32_t> stored(count);
    for (size_t done = 0; done < count;) {
        // One of the two stays 1, so their product is the packet's pixel count: code 0x82 repeats
        // one pixel 3 times, 0x02 announces 3 separate ones.
        size_t repeat = 1, literal = 1;
        if (runLength) {
            if (at >= size) return Fail(why, kCutShort);
            const uint8_t code = data[at++];
            (code & 0x80 ? repeat : literal) = size_t(code & 0x7F) + 1;
        }
        // The test on done cuts off a packet that runs past the last pixel.
        for (size_t k = 0; k < literal * repeat && done < count; ++k, ++done) {
            if (k > 0 && repeat > 1) {
                stored[done] = stored[done - 1];
                continue;
            }
            if (at + pixelBytes > size) return Fail(why, kCutShort);
            if (!inMap(data + at)) return Fail(why, kBadPixels);
            stored[done] = pixelAt(data + at);
            at += pixelBytes;
        }
    }
    gdi::Picture picture = gdi::NewBgrxPicture(h.width, h.height);
    if (!picture) return Fail(why, kTooLarge);
    const bool topDown = (h.descriptor & 0x20) != 0, rightToLeft = (h.descriptor & 0x10) != 0;
    for (int32_t y = 0; y < picture.height; ++y) {
        // Without the top-down bit the first stored row is the bottom one: at height 3, y 0 takes
        // stored row 2.
        const uint32_t* in = stored.data() + size_t(topDown ? y : picture.height - 1 - y) * h.width;
        auto* out = reinterpret_cast<uint32_t*>(picture.Row(y));
        if (rightToLeft) {
            std::reverse_copy(in, in + h.width, out);
        } else {
            std::copy(in, in + h.width, out);
        }
    }
    return picture;
}

}  // namespace sw::pictures::detail
