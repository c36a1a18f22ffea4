/*
 * Checks uncompressed frame headers and reads them into an InputFormat. ParseInputFormat relies on
 * IsUncompressedLayout for the limits that keep its later arithmetic and copying in range.
 */
#include "platform/vcm/InputFormat.h"

#include <cstring>

namespace sw::vcm {

size_t StrideOf(int32_t width, uint16_t bitCount) {
    // Rounds the row's bits up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so 3 words
    // or 12 bytes.
    return (size_t(width) * bitCount + 31) / 32 * 4;
}

bool AsksAboutDepthOnly(const BITMAPINFOHEADER& header) {
    return header.biWidth == 0 && header.biHeight == 0;
}

bool IsUncompressedLayout(const BITMAPINFOHEADER& header) {
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biPlanes != 1 ||
        header.biCompression != BI_RGB || (header.biBitCount != 8 && header.biBitCount != 24)) {
        return false;
    }
    // The palette array holds 256 entries; a larger count would make the table copy run past it.
    if (header.biBitCount == 8 && header.biClrUsed > 256) {
        return false;
    }
    if (AsksAboutDepthOnly(header)) {
        return true;
    }
    // Heights below 1 are refused, top-down frames with them. Bounding the sides first also keeps
    // the product below from wrapping.
    if (header.biWidth < 1 || header.biWidth > kMaxFrameSide || header.biHeight < 1 ||
        header.biHeight > kMaxFrameSide) {
        return false;
    }
    return StrideOf(header.biWidth, header.biBitCount) * size_t(header.biHeight) <= kMaxFrameBytes;
}

std::optional<InputFormat> ParseInputFormat(const void* format, size_t size) {
    BITMAPINFOHEADER header;
    if (format == nullptr || size < sizeof header) {
        return std::nullopt;
    }
    std::memcpy(&header, format, sizeof header);
    // With biSize no larger than size, the subtraction before the table check cannot wrap.
    if (!IsUncompressedLayout(header) || AsksAboutDepthOnly(header) || header.biSize > size) {
        return std::nullopt;
    }
    InputFormat input;
    input.width = header.biWidth;
    input.height = header.biHeight;
    input.bitCount = header.biBitCount;
    input.stride = StrideOf(input.width, input.bitCount);
    input.frameBytes = input.stride * size_t(input.height);
    if (input.bitCount == 8) {
        // A count of 0 means the full table: a 40-byte header then needs 1024 more bytes.
        input.colours = header.biClrUsed == 0 ? 256 : header.biClrUsed;
        const size_t tableBytes = input.colours * sizeof(RGBQUAD);
        if (size - header.biSize < tableBytes) {
            return std::nullopt;
        }
        std::memcpy(input.palette.data(), static_cast<const uint8_t*>(format) + header.biSize,
                    tableBytes);
    }
    return input;
}

}  // namespace sw::vcm
