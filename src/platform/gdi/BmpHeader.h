#pragma once

// Reading the headers of a BMP file. Every size in them is untrusted: Parse
// refuses anything inconsistent with the bytes actually present or larger
// than the load cap, before any pixel memory is allocated.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/LoadFailure.h"
#include "platform/gdi/Types.h"

namespace sw::gdi::detail {

struct BmpLayout {
    int32_t width = 0;
    int32_t height = 0;      // always positive
    bool topDown = false;    // rows stored top row first
    int bitsPerPixel = 0;
    uint32_t compression = BI_RGB;
    uint32_t masks[3] = {};  // red, green, blue (16 and 32 bits only)
    std::vector<RGBQUAD> colours;  // colour table as stored (may be short)
    size_t pixelOffset = 0;  // where pixel data starts
    size_t pixelBytes = 0;   // bytes available from there to the end
    size_t stride = 0;       // bytes per stored row (uncompressed)
    bool core = false;       // the 12-byte OS/2 header
};

// The layout of a BMP file, or nothing when the file is not one we load:
// bad signature or header, unsupported depth/compression pair, sizes over
// the cap, or uncompressed pixel data shorter than the header promises.
// `why`, when given, receives the reason for a refusal.
std::optional<BmpLayout> ParseBmp(const uint8_t* data, size_t size, LoadFailure* why = nullptr);

// The same from the first `size` bytes of a file of `fileSize` bytes (the
// headers and colour table; a few KiB are plenty): only those bytes are
// read, and the pixel data is counted from the file's size, not looked at.
// pixelBytes is then what the file holds, not what `data` holds.
std::optional<BmpLayout> ParseBmpHeaders(const uint8_t* data, size_t size, size_t fileSize,
                                         LoadFailure* why = nullptr);

}  // namespace sw::gdi::detail
