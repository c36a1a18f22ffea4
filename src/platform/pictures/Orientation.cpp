/*
 * Finds the orientation in a JPEG's EXIF data and rearranges decoded pixels to match it. Parsing
 * walks the first TIFF directory, and data it cannot make sense of counts as 1. The turn expresses
 * each orientation as a start and two steps through the stored pixels, so one copying loop serves
 * 2 to 8.
 */
#include "platform/pictures/Orientation.h"

#include <cstring>

namespace sw::pictures::detail {

namespace {

struct TiffReader {
    const uint8_t* data;
    size_t size;
    bool little;

    // Subtracts only once `at` is known to lie within the data, so a huge offset from the file
    // cannot wrap round and pass. U16 and U32 check nothing themselves: ask this first.
    bool Has(size_t at, size_t length) const { return at <= size && length <= size - at; }
    uint32_t U16(size_t at) const {
        return little ? uint32_t(data[at] | data[at + 1] << 8) : uint32_t(data[at] << 8 | data[at + 1]);
    }
    uint32_t U32(size_t at) const {
        return little ? U16(at) | U16(at + 2) << 16 : U16(at) << 16 | U16(at + 2);
    }
};

constexpr uint32_t kOrientationTag = 0x0112;
constexpr uint32_t kShortType = 3;

}  // namespace

int ExifOrientation(const uint8_t* data, size_t size) {
    if (size < 6 || std::memcmp(data, "Exif\0\0", 6) != 0) return 1;
    const TiffReader tiff{data + 6, size - 6, size > 7 && data[6] == 'I' && data[7] == 'I'};
    if (!tiff.Has(0, 8) || (!tiff.little && !(data[6] == 'M' && data[7] == 'M')) || tiff.U16(2) != 42) {
        return 1;
    }
    const size_t first = tiff.U32(4);
    if (!tiff.Has(first, 2)) return 1;
    const uint32_t entries = tiff.U16(first);
    for (uint32_t i = 0; i < entries; ++i) {
        // Entries are 12 bytes each and follow the 2-byte count. The count comes from the file, so
        // each entry is checked before it is read.
        const size_t entry = first + 2 + size_t(i) * 12;
        if (!tiff.Has(entry, 12)) return 1;
        if (tiff.U16(entry) != kOrientationTag) continue;
        if (tiff.U16(entry + 2) != kShortType || tiff.U32(entry + 4) != 1) return 1;
        // A single short sits in the first two bytes of the 4-byte value field in either byte
        // order, so U32 would misread it in big-endian files.
        const uint32_t value = tiff.U16(entry + 8);
        return value >= 1 && value <= 8 ? int(value) : 1;
    }
    return 1;
}

gdi::Picture Upright(gdi::Picture stored, int orientation) {
    if (orientation < 2 || orientation > 8) return stored;
    const int32_t w = stored.width;
    const int32_t h = stored.height;
    const bool sideways = TurnsSideways(orientation);
    gdi::Picture upright = sideways ? gdi::NewBgrxPicture(h, w) : gdi::NewBgrxPicture(w, h);
    if (!upright) return {};
    // For each upright pixel, the stored one it shows: a start and a step
    // along the upright row (x) and down the upright column (y), in pixels
    // of the stored picture.
    const ptrdiff_t pitch = stored.pitch / 4;
    ptrdiff_t origin = 0, stepX = 1, stepY = pitch;
    switch (orientation) {
        case 2: origin = w - 1, stepX = -1, stepY = pitch; break;
        case 3: origin = (h - 1) * pitch + w - 1, stepX = -1, stepY = -pitch; break;
        case 4: origin = (h - 1) * pitch, stepX = 1, stepY = -pitch; break;
        case 5: origin = 0, stepX = pitch, stepY = 1; break;
        // For a stored picture 3 wide and 2 high with pitch 3, origin is 3 and the steps are -3
        // and 1: the upright rows read pixels 3 0, 4 1 and 5 2.
        case 6: origin = (h - 1) * pitch, stepX = -pitch, stepY = 1; break;
        case 7: origin = (h - 1) * pitch + w - 1, stepX = -pitch, stepY = -1; break;
        case 8: origin = w - 1, stepX = pitch, stepY = -1; break;
    }
    const auto* source = reinterpret_cast<const uint32_t*>(stored.top);
    for (int32_t y = 0; y < upright.height; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(upright.Row(y));
        const uint32_t* from = source + origin + y * stepY;
        for (int32_t x = 0; x < upright.width; ++x) out[x] = from[x * stepX];
    }
    return upright;
}

}  // namespace sw::pictures::detail
