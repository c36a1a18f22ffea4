#pragma once

#include <cstddef>
#include <cstdint>

namespace sw::fuzz {

// Reads the bytes as a file of palette blocks, one Load after another from
// offset 0 and once more from an offset the input itself names, and checks
// that every Load keeps its promises about the count and the position.
void CheckPaletteBlocks(const uint8_t* data, size_t size);

}  // namespace sw::fuzz
