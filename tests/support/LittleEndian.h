#pragma once

// Little-endian fields for the files tests build byte by byte (BMP, DNG).

#include <cstdint>

namespace sw::testing {

template <typename Bytes>
void Put16(Bytes& out, uint32_t value) {
    using Byte = typename Bytes::value_type;
    out.push_back(Byte(uint8_t(value & 0xFF)));
    out.push_back(Byte(uint8_t((value >> 8) & 0xFF)));
}

template <typename Bytes>
void Put32(Bytes& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace sw::testing
