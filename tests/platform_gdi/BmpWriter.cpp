/*
 * Builds BMP files in memory as byte vectors, for tests that need many header and pixel layouts.
 * Headers writes what comes before the pixels, then WriteBmp adds random rows or WriteRle adds the
 * caller's codes, and PatchFileSize runs last because it stores the final length. The colour table
 * and the pixels draw from one generator in that order, so the same seed and layout give the same
 * bytes.
 */
#include "BmpWriter.h"

#include <fstream>

#include "LittleEndian.h"

namespace sw::gdi::test {
namespace {

using sw::testing::Put16;
using sw::testing::Put32;

uint8_t RandomByte(std::mt19937& random) { return uint8_t(random() & 0xFF); }

// File header, info header, masks and colour table; pixel data follows.
std::vector<uint8_t> Headers(const BmpLayout& layout, uint32_t compression, uint32_t imageSize, int tableEntries,
                             std::mt19937& random) {
    std::vector<uint8_t> out{'B', 'M'};
    Put32(out, 0);  // file size, patched at the end
    Put32(out, 0);
    Put32(out, 0);  // pixel offset, patched below
    Put32(out, uint32_t(layout.headerSize));
    // The 12-byte header has 16-bit sizes and no compression or colour count, so topDown has no
    // effect here.
    if (layout.headerSize == 12) {
        Put16(out, uint32_t(layout.width));
        Put16(out, uint32_t(layout.height));
        Put16(out, 1);
        Put16(out, uint32_t(layout.bitsPerPixel));
    } else {
        Put32(out, uint32_t(layout.width));
        // A negative height marks rows stored from the top down.
        Put32(out, uint32_t(layout.topDown ? -layout.height : layout.height));
        Put16(out, 1);
        Put16(out, uint32_t(layout.bitsPerPixel));
        Put32(out, compression);
        Put32(out, imageSize);
        Put32(out, 2835);
        Put32(out, 2835);
        Put32(out, uint32_t(layout.colours));
        Put32(out, 0);
        // Plain 40-byte headers carry masks only for bit fields, while the longer ones have the
        // three fields regardless.
        if (layout.headerSize > 40 || compression == 3)
            for (uint32_t m : layout.masks) Put32(out, m);
        if (layout.headerSize > 40) {
            Put32(out, 0);  // alpha mask
            out.insert(out.end(), {'B', 'G', 'R', 's'});
            // 40 + 12 for masks + 4 for alpha + 4 for the tag + 48 gives 108, and 16 more gives
            // 124.
            out.resize(out.size() + 48);  // end points and gamma
            if (layout.headerSize == 124) out.resize(out.size() + 16);  // intent, profile
        }
    }
    for (int i = 0; i < tableEntries; ++i) {
        for (int c = 0; c < 3; ++c) out.push_back(RandomByte(random));
        // Table entries are three bytes after a 12-byte header and four after the others.
        if (layout.headerSize != 12) out.push_back(0);
    }
    const uint32_t offset = uint32_t(out.size());
    // Offset 10 follows the signature (2), file size (4) and reserved field (4).
    for (int i = 0; i < 4; ++i) out[10 + size_t(i)] = uint8_t(offset >> (8 * i));
    return out;
}

void PatchFileSize(std::vector<uint8_t>& out) {
    for (int i = 0; i < 4; ++i) out[2 + size_t(i)] = uint8_t(out.size() >> (8 * i));
}

}  // namespace

std::vector<uint8_t> WriteBmp(const BmpLayout& layout, std::mt19937& random) {
    const int bpp = layout.bitsPerPixel;
    const int entries = bpp <= 8 ? (layout.colours ? layout.colours : 1 << bpp) : 0;
    std::vector<uint8_t> out = Headers(layout, layout.compression, 0, entries, random);
    // Rows are padded to four bytes: 7 pixels of 24 bits are 168 bits, (168 + 31) / 32 = 6 words,
    // so 24 bytes.
    const size_t stride = ((size_t(layout.width) * size_t(bpp) + 31) / 32) * 4;
    for (int y = 0; y < layout.height; ++y) {
        std::vector<uint8_t> row(stride, 0);
        if (bpp <= 8) {
            for (int x = 0; x < layout.width; ++x) {
                const uint32_t index = uint32_t(random()) % uint32_t(entries);
                const int bit = x * bpp;
                // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x =
                // 1 by 0. An index must fit in bpp bits, so colours may not exceed 1 << bpp.
                row[size_t(bit / 8)] |= uint8_t(index << (8 - bpp - bit % 8));
            }
        } else {
            for (size_t i = 0; i < size_t(layout.width) * size_t(bpp / 8); ++i) row[i] = RandomByte(random);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    PatchFileSize(out);
    return out;
}

std::vector<uint8_t> WriteRle(int bitsPerPixel, int width, int height, const std::vector<uint8_t>& codes,
                              std::mt19937& random) {
    BmpLayout layout;
    layout.bitsPerPixel = bitsPerPixel;
    layout.width = width;
    layout.height = height;
    layout.colours = 16;
    // The count of 16 in the header must match the 16 entries written, or a reader would misplace
    // the table's end.
    std::vector<uint8_t> out = Headers(layout, bitsPerPixel == 8 ? 1 : 2, uint32_t(codes.size()), 16, random);
    out.insert(out.end(), codes.begin(), codes.end());
    PatchFileSize(out);
    return out;
}

void SaveFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
}

}  // namespace sw::gdi::test
