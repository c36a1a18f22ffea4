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

// Writes `frames` uncompressed full-HD frames to `path`, checks the OpenDML
// layout and that ffmpeg gives every frame back in order. Returns the number
// of segments (0 when the movie could not be written).
size_t ExpectFullHdMovieRoundTrip(const std::string& path, int frames);

}  // namespace sw::testing
