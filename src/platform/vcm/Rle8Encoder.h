#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sw::vcm {

// Encodes 8-bit rows (bottom-up, each stride bytes apart) in the BI_RLE8
// format as a complete key frame: runs, absolute runs of 3 or more, an
// end-of-line code after every row but the last and end-of-bitmap at the end.
// The result is never exactly height * stride bytes long.
void EncodeRle8(const uint8_t* pixels, int32_t width, int32_t height, size_t stride,
                std::vector<uint8_t>& out);

// Encodes the same rows as a delta frame over the previous frame: unchanged
// pixels are skipped with delta and end-of-line codes, so a decoder that
// keeps the previous picture shows the new one.
void EncodeRle8Delta(const uint8_t* pixels, const uint8_t* previous, int32_t width,
                     int32_t height, size_t stride, std::vector<uint8_t>& out);

}  // namespace sw::vcm
