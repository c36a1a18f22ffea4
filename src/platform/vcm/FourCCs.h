#pragma once

#include <cstdint>

namespace sw::vcm {

constexpr uint32_t MakeCode(const char (&text)[5]) {
    return uint32_t(uint8_t(text[0])) | uint32_t(uint8_t(text[1])) << 8 |
           uint32_t(uint8_t(text[2])) << 16 | uint32_t(uint8_t(text[3])) << 24;
}

constexpr uint32_t kTypeVideoCompressor = MakeCode("vidc");
constexpr uint32_t kFourCCDib = MakeCode("DIB ");

// Handler codes compare without regard to ASCII letter case, as the platform
// looks compressors up.
uint32_t FoldCase(uint32_t fourCC);

}  // namespace sw::vcm
