#pragma once

// Writes small BMP files of every variant for the loader tests, with
// random pixels from a fixed seed.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace sw::gdi::test {

struct BmpLayout {
    std::string name;
    int headerSize = 40;        // 12, 40, 108 or 124
    int bitsPerPixel = 24;
    uint32_t compression = 0;   // 0 plain, 3 bit fields
    uint32_t masks[3] = {};     // for bit fields
    int colours = 0;            // table entries for <= 8 bits; 0 = full
    bool topDown = false;
    int width = 7;
    int height = 5;
};

// The bytes of a file described by `layout`.
std::vector<uint8_t> WriteBmp(const BmpLayout& layout, std::mt19937& random);

// A file with hand-made RLE8 or RLE4 codes and a 16-entry colour table.
std::vector<uint8_t> WriteRle(int bitsPerPixel, int width, int height, const std::vector<uint8_t>& codes,
                              std::mt19937& random);

void SaveFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace sw::gdi::test
