/*
 * Writes PNG files byte by byte, with no image library. Both public functions start from the
 * signature and a header chunk; GreyPng goes on with the pixel data and the end chunk. AppendChunk
 * frames each chunk with its length and check sum, so callers pass only the contents.
 */
#include "PngChunks.h"

#include <algorithm>
#include <cstddef>

namespace sw::testing {
namespace {

void AppendBe32(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(value >> shift));
}

// The check sum PNG chunks end with (CRC-32 of the type and data).
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The subtraction turns the low bit into a mask of all ones or all zeros, which applies
        // the polynomial only when that bit is set.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void AppendChunk(std::vector<uint8_t>& bytes, const char* type, const std::vector<uint8_t>& data) {
    AppendBe32(bytes, uint32_t(data.size()));
    // Marks the place after the length, which the check sum must leave out.
    const size_t start = bytes.size();
    bytes.insert(bytes.end(), type, type + 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    AppendBe32(bytes, Crc32(bytes.data() + start, bytes.size() - start));
}

std::vector<uint8_t> Signature() { return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}; }

std::vector<uint8_t> GreyHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> header;
    AppendBe32(header, width);
    AppendBe32(header, height);
    header.insert(header.end(), {8, 0, 0, 0, 0});  // 8-bit grey, not interlaced
    return header;
}

// A zlib stream of stored deflate blocks (no compression) and its check sum.
std::vector<uint8_t> Stored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out = {0x78, 0x01};
    constexpr size_t kMostStored = 65535;
    size_t at = 0;
    // The body runs at least once, so empty input still gets its final block. 70000 bytes make two
    // blocks, of 65535 and 4465.
    do {
        const size_t length = std::min(kMostStored, raw.size() - at);
        const bool last = at + length == raw.size();
        // Each block opens with its last-block flag, then the length and its complement, both low
        // byte first.
        out.insert(out.end(), {uint8_t(last), uint8_t(length), uint8_t(length >> 8), uint8_t(~length),
                               uint8_t(~length >> 8)});
        out.insert(out.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + length));
        at += length;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes, stored high byte first unlike the block lengths.
    uint32_t a = 1, b = 0;
    for (const uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    AppendBe32(out, b << 16 | a);
    return out;
}

}  // namespace

std::vector<uint8_t> PngHeaderAlone(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = Signature();
    AppendChunk(bytes, "IHDR", GreyHeader(width, height));
    return bytes;
}

std::vector<uint8_t> GreyPng(uint32_t width, uint32_t height, uint8_t level) {
    std::vector<uint8_t> raw;
    raw.reserve((size_t(width) + 1) * height);
    for (uint32_t y = 0; y < height; ++y) {
        // Each row is led by its filter byte, so a row of 3 pixels takes 4 bytes.
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), width, level);
    }
    std::vector<uint8_t> bytes = Signature();
    AppendChunk(bytes, "IHDR", GreyHeader(width, height));
    AppendChunk(bytes, "IDAT", Stored(raw));
    AppendChunk(bytes, "IEND", {});
    return bytes;
}

}  // namespace sw::testing
