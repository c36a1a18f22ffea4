#pragma once

#include <memory>
#include <vector>

#include "platform/vcm/Compressor.h"
#include "platform/vcm/Vcm.h"

namespace sw::vcm {

// The installed compressors in enumeration order: run-length RLE8 first and
// Motion JPEG next (so they are the ones found for plain 8-bit and 24-bit
// frames), the libavcodec ones this machine has, and uncompressed last.
// The libavcodec ones live in the codec module, opened the first time they
// are asked for: a movie through the built-in ones never loads libavcodec.
const std::vector<const Compressor*>& InstalledCompressors();

// The installed compressor with that handler code (letter case ignored).
// The built-in compressors are looked at first; their codes are none of the
// module's, so the module is opened only for a code they do not have.
const Compressor* FindCompressor(uint32_t handler);

// The compressor the first one in enumeration order that `accepts` takes;
// the module is opened only when no built-in one before it does.
template <typename Accepts>
const Compressor* FirstInstalled(Accepts accepts);

// The compressors that need no module (run-length, Motion JPEG,
// uncompressed), in enumeration order.
const std::vector<std::unique_ptr<Compressor>>& BuiltInCompressors();
// The built-in compressor with that code; null for any other code.
const Compressor* FindBuiltIn(uint32_t handler);
// How many of them come before the module's compressors.
size_t BuiltInsBeforeModule();

// A compressor manager over the built-in compressors alone: a catalogue made
// through it lists them and never opens the module. The command line uses
// it for a movie whose compressor is one of them.
CompressorManager& BuiltInCompressorManager();

// The module's compressors, opening it on first use.
const std::vector<std::unique_ptr<Compressor>>& ModuleCompressors();

template <typename Accepts>
const Compressor* FirstInstalled(Accepts accepts) {
    const auto& builtIn = BuiltInCompressors();
    const size_t front = BuiltInsBeforeModule();
    for (size_t i = 0; i < front; ++i) {
        if (accepts(*builtIn[i])) return builtIn[i].get();
    }
    for (const auto& compressor : ModuleCompressors()) {
        if (accepts(*compressor)) return compressor.get();
    }
    for (size_t i = front; i < builtIn.size(); ++i) {
        if (accepts(*builtIn[i])) return builtIn[i].get();
    }
    return nullptr;
}

}  // namespace sw::vcm
