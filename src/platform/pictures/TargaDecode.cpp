#include "platform/pictures/TargaDecode.h"

#include <algorithm>
#include <array>

namespace sw::pictures::detail {

namespace {

struct Header {
    uint8_t idLength, mapType, imageType;
    uint16_t mapFirst, mapLength;
    uint8_t mapBits;
    uint16_t width, height;
    uint8_t bits, descriptor;
};

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

Header ParseHeader(const uint8_t* d) {
    return {d[0], d[1], d[2], U16(d + 3), U16(d + 5), d[7], U16(d + 12), U16(d + 14), d[16], d[17]};
}

bool Mapped(const Header& h) { return (h.imageType & 7) == 1; }
bool Grey(const Header& h) { return (h.imageType & 7) == 3; }

bool Valid(const Header& h) {
    const int kind = h.imageType & 7;
    if ((h.imageType & ~8) < 1 || (h.imageType & ~8) > 3 || h.mapType > 1) return false;
    if (kind == 1) {
        return h.mapType == 1 && h.bits == 8 &&
               (h.mapBits == 15 || h.mapBits == 16 || h.mapBits == 24 || h.mapBits == 32);
    }
    if (kind == 3) return h.bits == 8;
    return h.bits == 15 || h.bits == 16 || h.bits == 24 || h.bits == 32;
}

uint32_t OverBlack(uint32_t b, uint32_t g, uint32_t r, uint32_t a) {
    const auto scale = [a](uint32_t c) { return (c * a + 127) / 255; };
    return 0xFF000000u | (scale(r) << 16) | (scale(g) << 8) | scale(b);
}

// One stored colour of `bits` bits at p, as a display pixel.
uint32_t Colour(const uint8_t* p, int bits, bool alpha) {
    if (bits == 8) return 0xFF000000u | p[0] * 0x010101u;
    if (bits <= 16) {
        const uint32_t v = U16(p);
        const auto widen = [](uint32_t five) { return (five << 3) | (five >> 2); };
        return 0xFF000000u | (widen((v >> 10) & 31) << 16) | (widen((v >> 5) & 31) << 8) |
               widen(v & 31);
    }
    if (bits == 32 && alpha) return OverBlack(p[0], p[1], p[2], p[3]);
    return 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

Picture Fail(Failure failure) {
    Picture picture;
    picture.failure = failure;
    return picture;
}

}  // namespace

bool LooksLikeTarga(const uint8_t* data, size_t size) {
    return size >= 18 && Valid(ParseHeader(data));
}

Picture DecodeTarga(const uint8_t* data, size_t size) {
    if (!LooksLikeTarga(data, size)) return Fail(Failure::NotAPicture);
    const Header h = ParseHeader(data);
    if (h.width == 0 || h.height == 0) return Fail(Failure::NotAPicture);
    if (int64_t(h.width) * h.height > kMaxPixels) return Fail(Failure::TooLarge);
    const bool alpha = (h.descriptor & 15) != 0;
    size_t at = 18 + size_t(h.idLength);

    std::array<uint32_t, 256> map{};
    if (h.mapType == 1) {
        const size_t entryBytes = (h.mapBits + 7) / 8;
        if (at + entryBytes * h.mapLength > size) return Fail(Failure::CutShort);
        for (size_t i = 0; i < h.mapLength; ++i, at += entryBytes) {
            const size_t index = h.mapFirst + i;
            if (Mapped(h) && index < map.size()) map[index] = Colour(data + at, h.mapBits, alpha);
        }
    }
    const size_t pixelBytes = (h.bits + 7) / 8;
    const auto pixelAt = [&](const uint8_t* p) {
        return Mapped(h) ? map[*p] : Colour(p, Grey(h) ? 8 : h.bits, alpha);
    };

    Picture picture;
    picture.width = h.width;
    picture.height = h.height;
    const size_t count = size_t(h.width) * h.height;
    picture.pixels.resize(count);
    // Stored order first; placed by the origin bits afterwards.
    const bool runLength = (h.imageType & 8) != 0;
    for (size_t done = 0; done < count;) {
        size_t repeat = 1, literal = 1;
        if (runLength) {
            if (at >= size) return Fail(Failure::CutShort);
            const uint8_t code = data[at++];
            (code & 0x80 ? repeat : literal) = size_t(code & 0x7F) + 1;
        }
        for (size_t k = 0; k < literal * repeat && done < count; ++k) {
            if (k == 0 || repeat == 1) {
                if (at + pixelBytes > size) return Fail(Failure::CutShort);
                picture.pixels[done] = pixelAt(data + at);
                at += pixelBytes;
            } else {
                picture.pixels[done] = picture.pixels[done - 1];
            }
            ++done;
        }
    }
    const bool topDown = (h.descriptor & 0x20) != 0, rightToLeft = (h.descriptor & 0x10) != 0;
    if (!topDown) {
        for (int32_t y = 0; y < picture.height / 2; ++y) {
            std::swap_ranges(picture.pixels.begin() + ptrdiff_t(y) * picture.width,
                             picture.pixels.begin() + ptrdiff_t(y + 1) * picture.width,
                             picture.pixels.end() - ptrdiff_t(y + 1) * picture.width);
        }
    }
    if (rightToLeft) {
        for (int32_t y = 0; y < picture.height; ++y) {
            const auto row = picture.pixels.begin() + ptrdiff_t(y) * picture.width;
            std::reverse(row, row + picture.width);
        }
    }
    return picture;
}

}  // namespace sw::pictures::detail
