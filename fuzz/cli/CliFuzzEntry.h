#pragma once

#include <cstddef>
#include <cstdint>

namespace sw::fuzz {

// Runs the whole command-line movie run over a small folder of pictures made
// from the bytes. Layout: one byte of settings (palette mode, dithering,
// depth, compressor), then up to eight pictures, each a byte naming its
// form (the file's extension), two bytes of length (little-endian) and the
// file's bytes. The run may fail, with a message; it must neither crash nor
// leave a temporary file, and a run that succeeds leaves a movie.
void RunCliOverPictures(const uint8_t* data, size_t size);

}  // namespace sw::fuzz
