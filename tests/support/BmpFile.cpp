/*
 * Builds the whole BMP in memory, headers first and then the pixel rows, and writes it out in one
 * go.
 */
#include "BmpFile.h"

#include <fstream>

#include "LittleEndian.h"

namespace sw::testing {

bool WriteBmp24(const std::string& path, int32_t width, int32_t height,
                const std::vector<uint8_t>& topDownBgr) {
    // Rows are padded to a multiple of four bytes: a width of 3 gives 9 bytes of pixels and a
    // stride of 12.
    const uint32_t stride = (uint32_t(width) * 3 + 3) & ~3u;
    const uint32_t imageSize = stride * uint32_t(height);
    std::string out = "BM";
    Put32(out, 54 + imageSize);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, uint32_t(width));
    Put32(out, uint32_t(height));
    Put16(out, 1);
    Put16(out, 24);
    for (const uint32_t field : {0u, imageSize, 2835u, 2835u, 0u, 0u}) Put32(out, field);
    const size_t rowBytes = size_t(width) * 3;
    // The last row goes first, as a positive height means bottom-up.
    for (int32_t y = height - 1; y >= 0; --y) {
        const auto row = topDownBgr.begin() + std::ptrdiff_t(size_t(y) * rowBytes);
        out.append(row, row + std::ptrdiff_t(rowBytes));
        out.append(stride - rowBytes, '\0');
    }
    std::ofstream file(path, std::ios::binary);
    file << out;
    return bool(file.flush());
}

}  // namespace sw::testing
