#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/vcm/VcmTypes.h"

namespace sw::vcm {

// Largest frame a compressor takes: sides that fit the 16-bit frame rectangle
// of a stream header, and a frame of at most 256 MiB, so one chunk always
// fits a file segment.
constexpr int32_t kMaxFrameSide = 32767;
constexpr size_t kMaxFrameBytes = size_t(256) << 20;

// An uncompressed frame as compressors take it: rows bottom-up, each padded
// to a multiple of 4 bytes; 24 bits blue-green-red, or 8-bit indices into a
// colour table.
struct InputFormat {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 0;
    size_t stride = 0;
    size_t frameBytes = 0;
    uint32_t colours = 0;  // colour-table entries, 8 bits only
    std::array<RGBQUAD, 256> palette{};
};

// The bytes of one row of the layout above.
size_t StrideOf(int32_t width, uint16_t bitCount);

// Whether a header names a frame layout compressors can take. A header whose
// width and height are both 0 asks about the depth alone.
bool IsUncompressedLayout(const BITMAPINFOHEADER& header);
bool AsksAboutDepthOnly(const BITMAPINFOHEADER& header);

// Reads a full input format (header, then the colour table for 8 bits) from
// untrusted bytes; nothing when it is not a frame layout of a real size.
std::optional<InputFormat> ParseInputFormat(const void* format, size_t size);

}  // namespace sw::vcm
