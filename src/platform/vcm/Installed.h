#pragma once

#include <memory>
#include <vector>

#include "platform/vcm/Compressor.h"

namespace sw::vcm {

// The installed compressors in enumeration order: run-length RLE8 first and
// Motion JPEG next (so they are the ones found for plain 8-bit and 24-bit
// frames), the libavcodec ones this machine has, and uncompressed last.
const std::vector<std::unique_ptr<Compressor>>& InstalledCompressors();

// The installed compressor with that handler code (letter case ignored).
const Compressor* FindCompressor(uint32_t handler);

}  // namespace sw::vcm
