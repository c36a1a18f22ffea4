/*
 * Lays out a compressed format as one block of bytes, a header with any extra bytes directly
 * behind it.
 */
#include "platform/vcm/Compressor.h"

#include <cstring>

namespace sw::vcm {

std::vector<uint8_t> MakeOutputFormat(const InputFormat& input, uint32_t compression,
                                      uint16_t bitCount, uint32_t sizeImage, const uint8_t* extra,
                                      size_t extraBytes) {
    BITMAPINFOHEADER header{};
    // Counts the header alone, so the extra bytes start at offset biSize.
    header.biSize = sizeof header;
    header.biWidth = input.width;
    header.biHeight = input.height;
    header.biPlanes = 1;
    header.biBitCount = bitCount;
    header.biCompression = compression;
    header.biSizeImage = sizeImage;
    std::vector<uint8_t> format(sizeof header + extraBytes);
    std::memcpy(format.data(), &header, sizeof header);
    // extra may be null when there are no extra bytes, and memcpy must not get a null pointer even
    // for size 0.
    if (extraBytes != 0) {
        std::memcpy(format.data() + sizeof header, extra, extraBytes);
    }
    return format;
}

std::vector<uint8_t> PaletteBytes(const InputFormat& input) {
    std::vector<uint8_t> bytes(input.palette.size() * sizeof(RGBQUAD));
    std::memcpy(bytes.data(), input.palette.data(), bytes.size());
    return bytes;
}

}  // namespace sw::vcm
