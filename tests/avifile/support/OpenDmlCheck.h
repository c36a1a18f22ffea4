#pragma once

#include <cstdint>
#include <string>

namespace sw::testing {

// Checks with gtest expectations that an uncompressed movie is laid out as
// OpenDML: the first RIFF "AVI " and further "AVIX" segments, every chunk
// listed by its segment's standard index, the super index naming those, the
// legacy index in the first segment and true counts in the headers. Returns
// the number of segments.
size_t ExpectOpenDmlLayout(const std::string& path, uint32_t frames, uint32_t frameBytes);

}  // namespace sw::testing
