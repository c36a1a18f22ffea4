#pragma once

#include <array>
#include <cstdio>

#include <jpeglib.h>

namespace sw::vcm {

// The optimal code lengths and symbol order for symbol counts (257 of them:
// the last a reserved code point that keeps any code from being all ones),
// limited to 16 bits, made as libjpeg makes them, ties and all: the same
// table its own maker writes, in a small fraction of its time (which looks
// through all 257 counts twice for every pair it joins). False when a code
// would be longer than 32 bits before the limit, which libjpeg refuses too.
bool MakeOptimalHuffmanTable(const std::array<long, 257>& counts, JHUFF_TBL& table);

}  // namespace sw::vcm
