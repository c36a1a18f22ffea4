#pragma once

#include <cstddef>
#include <cstdint>

namespace sw::fuzz {

// Opens the bytes as a movie file through the wizard's player and preview
// decoder, reads its frames in order, then seeks to frames chosen by the
// input's last bytes. Every frame that comes out must hold exactly its
// width times height pixels.
void CheckMovieFile(const uint8_t* data, size_t size);

}  // namespace sw::fuzz
