#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sw::container {

// A run of bits packed least significant bit first, as GIF packs its codes.
struct BitRun {
    std::vector<uint8_t> bytes;
    size_t bits = 0;

    // Appends another run at this one's bit position.
    void Append(const BitRun& other);
};

// The variable-width LZW codes of 8-bit GIF pixels (a minimum code size of
// 8: clear is 256, end is 257). A picture's pixels may be cut into pieces
// compressed apart, each with a fresh dictionary, and their runs appended in
// order: every piece but the last ends in a clear code, the last in the end
// code, so the joined run is one valid image stream. Keeps its dictionary's
// memory from one piece to the next.
class LzwCodes {
public:
    LzwCodes();

    // `count` must be at least 1. The first piece starts with a clear code.
    BitRun Compress(const uint8_t* pixels, size_t count, bool first, bool last);

private:
    void Reset();

    static constexpr uint32_t kClear = 256;
    static constexpr uint32_t kEnd = 257;
    static constexpr uint32_t kFirstFree = 258;
    static constexpr uint32_t kCodeLimit = 4096;
    static constexpr uint32_t kSlots = 8192;  // at most 3838 strings: under half full

    // A string's prefix code and last pixel, then its own code: 20 and 12
    // bits. No string starts with code 4095 (the dictionary is cleared
    // before it is used), so all ones is free to mean an empty slot.
    std::vector<uint32_t> entries_;
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;
};

}  // namespace sw::container
