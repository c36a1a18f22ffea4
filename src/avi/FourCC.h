#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sw::avi {

// A FourCC packs four single-byte characters into one 32-bit word, the first
// character in the lowest byte. Latin-1 stands for the ANSI code page: each
// byte is the code point of its character, and text is UTF-8 on our side.

// The four characters of the word, NULs included, as UTF-8 text.
std::string FourCCToString(int32_t lFourCC);

// The word packed from the first four characters of UTF-8 text; the rest is
// ignored. Fewer than four characters, or a character beyond Latin-1, raise
// the run time's invalid-argument error.
int32_t FourCCFromString(std::string_view sString);

// Compile-time packing for code that names a FourCC literally.
constexpr uint32_t MakeFourCC(char c1, char c2, char c3, char c4) {
    return uint32_t(uint8_t(c1)) | uint32_t(uint8_t(c2)) << 8 | uint32_t(uint8_t(c3)) << 16 |
           uint32_t(uint8_t(c4)) << 24;
}

}  // namespace sw::avi
