#pragma once

#include <cstdint>
#include <string_view>

namespace sw::avi {

// A frame rate as the stream header holds it: rate / scale frames a second.
struct FrameRate {
    uint32_t rate = 0;
    uint32_t scale = 0;
    bool operator==(const FrameRate&) const = default;
};

// The rate that goes with a scale of 100000 for frames of `durationMs`:
// 10^8 / duration in floating point, rounded to the nearest integer with an
// exact half going to the even neighbour. A zero duration raises the run
// time's division-by-zero error, a negative one its invalid-argument error.
uint32_t StreamRate(int32_t durationMs);

// Writes the name's UTF-8 bytes into the 64-byte name field (the system's
// code page is UTF-8, so readers show the name as typed) and zeroes every
// byte after it. A name of exactly 64 bytes has no terminating zero; a 65th
// byte raises the run time's subscript error.
void CopyStreamName(std::string_view utf8Name, char (&field)[64]);

}  // namespace sw::avi
