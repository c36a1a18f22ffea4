#pragma once

#include <cstddef>
#include <cstdint>

namespace sw::fuzz {

// Loads the bytes as a JASC palette file and checks what came back: only
// conversion errors may be raised, the colours are bounded by the file's
// size, and a palette that loaded saves and loads back to the same colours.
// The same bytes then go through the reader of every palette file form
// (JASC with either line end, GIMP, raw colour table) with the same checks.
void CheckJascFile(const uint8_t* data, size_t size);

}  // namespace sw::fuzz
