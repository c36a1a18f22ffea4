#pragma once

#include <optional>
#include <string_view>

#include "avi/StreamHeader.h"

namespace sw::cli {

// A frame rate typed as a whole number (25), a decimal (29.97), a fraction
// (30000/1001) or one of the names ntsc, ntsc-film, pal and film, kept
// exact. A rate that is a whole number of 1/100000 frames a second goes over
// the scale of 100000 that a frame duration gives, so 25 gives the header of
// 40 ms; any other rate is the reduced fraction. Nothing when the text is no
// rate above 0 or the rate does not fit 32-bit rate and scale fields.
std::optional<avi::FrameRate> ParseFrameRate(std::string_view text);

}  // namespace sw::cli
