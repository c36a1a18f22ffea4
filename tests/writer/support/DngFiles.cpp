/*
 * Builds a little-endian TIFF file in memory: header, one directory, the values too long for the
 * directory, then the sensor cells. Small builders turn typed values into entries that already
 * hold their bytes in file order, so MakeDng only has to place them. It works out the offsets
 * before it writes, because the directory comes first yet points at what follows. Entries are
 * written in list order, and TIFF wants ascending tags, so a new entry must go in at its sorted
 * place.
 */
#include "DngFiles.h"

#include <cmath>
#include <string>

#include "LittleEndian.h"

namespace sw::testing {
namespace {

enum Type : uint16_t { kByte = 1, kAscii = 2, kShort = 3, kLong = 4, kRational = 5, kSRational = 10 };

// The count is in values, not bytes: a single fraction has count 1 but fills 8 bytes.
struct Entry {
    uint16_t tag;
    Type type;
    uint32_t count;
    std::vector<uint8_t> bytes;  // the values, little-endian
};

Entry Shorts(uint16_t tag, std::vector<uint16_t> values) {
    Entry entry{tag, kShort, uint32_t(values.size()), {}};
    for (const uint16_t value : values) Put16(entry.bytes, value);
    return entry;
}

Entry Long(uint16_t tag, uint32_t value) {
    Entry entry{tag, kLong, 1, {}};
    Put32(entry.bytes, value);
    return entry;
}

Entry Bytes(uint16_t tag, std::vector<uint8_t> values) {
    return {tag, kByte, uint32_t(values.size()), std::move(values)};
}

// The count takes in the closing zero byte, as TIFF text requires: "Test Sensor" has 11 letters
// and count 12.
Entry Text(uint16_t tag, const std::string& text) {
    Entry entry{tag, kAscii, uint32_t(text.size() + 1), {text.begin(), text.end()}};
    entry.bytes.push_back(0);
    return entry;
}

// Fractions over 10000, signed or not.
Entry Fractions(uint16_t tag, Type type, std::vector<double> values) {
    Entry entry{tag, type, uint32_t(values.size()), {}};
    for (const double value : values) {
        // A negative value keeps its two's complement bits: -1.5372 is stored as -15372 over
        // 10000.
        Put32(entry.bytes, uint32_t(int32_t(std::lround(value * 10000))));
        Put32(entry.bytes, 10000);
    }
    return entry;
}

}  // namespace

std::vector<uint8_t> MakeDng(const DngPicture& picture) {
    std::vector<uint8_t> cells;
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            // The sum of the parities gives 0, 1 on even rows and 1, 2 on odd ones, the same 2 by
            // 2 pattern that tag 33422 declares. Change one and the other must follow.
            const int colour = (y % 2) + (x % 2);  // RGGB: 0 red, 1 green, 2 blue
            Put16(cells, picture.linear(x, y)[size_t(colour)]);
        }
    }
    // XYZ to the camera's colours: those of linear sRGB.
    const std::vector<double> xyzToCamera = {3.2406, -1.5372, -0.4986, -0.9689, 1.8758,
                                             0.0415, 0.0557,  -0.2040, 1.0570};
    std::vector<Entry> entries = {
        Long(254, 0),
        Long(256, uint32_t(picture.width)),
        Long(257, uint32_t(picture.height)),
        Shorts(258, {16}),
        Shorts(259, {1}),
        Shorts(262, {32803}),  // colour filter array
        Text(271, "Stillweave"),
        Text(272, "Test Sensor"),
        Long(273, 0),  // the strip's offset, filled in below
        Shorts(274, {picture.orientation}),
        Shorts(277, {1}),
        Long(278, uint32_t(picture.height)),
        Long(279, uint32_t(cells.size())),
        Shorts(284, {1}),
        Shorts(33421, {2, 2}),
        Bytes(33422, {0, 1, 1, 2}),
        Bytes(50706, {1, 4, 0, 0}),
        Bytes(50707, {1, 1, 0, 0}),
        Text(50708, "Stillweave Test Sensor"),
        Long(50714, 0),
        Long(50717, 65535),
        Fractions(50721, kSRational, xyzToCamera),
        Fractions(50728, kRational, {1, 1, 1}),
        Shorts(50778, {21}),  // D65
    };
    // Header, the directory, then the values that do not fit in 4 bytes,
    // then the sensor cells.
    const uint32_t directoryBytes = 2 + uint32_t(entries.size()) * 12 + 4;
    // Offsets count from the start of the file. With the 24 entries above, the directory takes 2 +
    // 288 + 4 = 294 bytes, so the values begin at 302.
    uint32_t valuesAt = 8 + directoryBytes;
    uint32_t valueBytes = 0;
    for (const Entry& entry : entries) {
        // This must round up just as the writing loop below pads, or the strip's offset would miss
        // the first cell.
        if (entry.bytes.size() > 4) valueBytes += uint32_t(entry.bytes.size() + entry.bytes.size() % 2);
    }
    const uint32_t cellsAt = valuesAt + valueBytes;
    // The offset replaces a placeholder of the same 4 bytes, so the sizes just added up still
    // hold.
    for (Entry& entry : entries) {
        if (entry.tag != 273) continue;
        entry.bytes.clear();
        Put32(entry.bytes, cellsAt);
    }
    std::vector<uint8_t> file = {'I', 'I', 42, 0};
    Put32(file, 8);
    Put16(file, uint32_t(entries.size()));
    std::vector<uint8_t> values;
    for (const Entry& entry : entries) {
        Put16(file, entry.tag);
        Put16(file, entry.type);
        Put32(file, entry.count);
        // Values of up to 4 bytes sit in the entry itself, first byte first and zeros after: the
        // short 16 becomes 16, 0, 0, 0. Longer ones leave an offset there instead.
        if (entry.bytes.size() <= 4) {
            std::vector<uint8_t> inline4 = entry.bytes;
            inline4.resize(4, 0);
            file.insert(file.end(), inline4.begin(), inline4.end());
        } else {
            Put32(file, valuesAt + uint32_t(values.size()));
            values.insert(values.end(), entry.bytes.begin(), entry.bytes.end());
            // Keeps the next value on an even offset, as TIFF asks.
            if (values.size() % 2) values.push_back(0);
        }
    }
    Put32(file, 0);  // no next directory
    file.insert(file.end(), values.begin(), values.end());
    file.insert(file.end(), cells.begin(), cells.end());
    return file;
}

}  // namespace sw::testing
