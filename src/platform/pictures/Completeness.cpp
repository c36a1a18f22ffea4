#include "platform/pictures/Completeness.h"

#include <cstring>
#include <optional>

#include "platform/pictures/Picture.h"

namespace sw::pictures::detail {

namespace {

bool StartsWith(const uint8_t* data, size_t size, const char* signature, size_t length) {
    return size >= length && std::memcmp(data, signature, length) == 0;
}

bool WithinCap(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= uint64_t(kMaxSide) && height <= uint64_t(kMaxSide) &&
           width * height <= uint64_t(kMaxPixels);
}

// Where the last pair 0xFF, `marker` starts; memrchr walks a camera's
// megabytes far faster than a loop over bytes.
std::optional<size_t> LastMarker(const uint8_t* data, size_t size, uint8_t marker) {
    size_t end = size == 0 ? 0 : size - 1;  // a pair starts before the last byte
    while (end > 0) {
        const auto* hit = static_cast<const uint8_t*>(::memrchr(data, 0xFF, end));
        if (!hit) return std::nullopt;
        const size_t at = size_t(hit - data);
        if (data[at + 1] == marker) return at;
        end = at;
    }
    return std::nullopt;
}

bool HasMarkerFrom(const uint8_t* data, size_t size, size_t from, uint8_t marker) {
    while (from + 1 < size) {
        const auto* hit = static_cast<const uint8_t*>(std::memchr(data + from, 0xFF, size - 1 - from));
        if (!hit) return false;
        const size_t at = size_t(hit - data);
        if (data[at + 1] == marker) return true;
        from = at + 1;
    }
    return false;
}

// Entropy-coded data stuffs every 0xFF it holds, so a marker pair is a marker.
// The last start of scan belongs to the main picture (a thumbnail in the EXIF
// block comes before it); its data ends with the end-of-picture marker.
Completeness Jpeg(const uint8_t* data, size_t size) {
    const std::optional<size_t> lastScan = LastMarker(data, size, 0xDA);
    if (!lastScan) return Completeness::kWhole;  // the decoder refuses it
    return HasMarkerFrom(data, size, *lastScan + 2, 0xD9) ? Completeness::kWhole
                                                          : Completeness::kEndsEarly;
}

uint32_t Le16(const uint8_t* p) { return uint32_t(p[0] | (p[1] << 8)); }
uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Steps over a chain of data sub-blocks ending with an empty one; false when
// the data ends first.
bool SkipSubBlocks(const uint8_t* data, size_t size, size_t& at) {
    while (at < size) {
        const size_t length = data[at++];
        if (length == 0) return true;
        at += length;
    }
    return false;
}

Completeness Gif(const uint8_t* data, size_t size) {
    if (size < 13) return Completeness::kEndsEarly;
    if (!WithinCap(Le16(data + 6), Le16(data + 8))) return Completeness::kTooLarge;
    size_t at = 13;
    if (data[10] & 0x80) at += 3u << ((data[10] & 7) + 1);
    while (at < size) {
        const uint8_t block = data[at++];
        if (block == 0x21) {  // an extension: its label, then sub-blocks
            ++at;
            if (!SkipSubBlocks(data, size, at)) return Completeness::kEndsEarly;
        } else if (block == 0x2C) {  // the first image: descriptor, table, data
            if (at + 9 > size) return Completeness::kEndsEarly;
            const uint8_t flags = data[at + 8];
            at += 9;
            if (flags & 0x80) at += 3u << ((flags & 7) + 1);
            ++at;  // the code size
            return SkipSubBlocks(data, size, at) ? Completeness::kWhole : Completeness::kEndsEarly;
        } else {
            return Completeness::kWhole;  // no image, or damage: the decoder says
        }
    }
    return Completeness::kEndsEarly;
}

// Chunks from the signature on, each a length, a type, data and a check sum,
// up to the closing IEND chunk.
Completeness Png(const uint8_t* data, size_t size) {
    if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return Completeness::kWhole;
    if (!WithinCap(Be32(data + 16), Be32(data + 20))) return Completeness::kTooLarge;
    for (size_t at = 8; at + 12 <= size;) {
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return Completeness::kWhole;
        at += 12 + size_t(Be32(data + at));
    }
    return Completeness::kEndsEarly;
}

}  // namespace

Completeness CheckCompleteness(const uint8_t* data, size_t size) {
    if (StartsWith(data, size, "\xFF\xD8\xFF", 3)) return Jpeg(data, size);
    if (StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6)) return Gif(data, size);
    if (StartsWith(data, size, "\x89PNG\r\n\x1A\n", 8)) return Png(data, size);
    return Completeness::kWhole;
}

}  // namespace sw::pictures::detail
