#pragma once

#include <optional>
#include <string_view>

#include "frames/FrameShape.h"

namespace sw::frames {

// The words frame shapes are typed in, shared by the command line and the
// wizard. Each gives nothing for text it does not take.

// "1280x720" (sides from 1 to 16384), "720p", "1080p" or "4k" (3840x2160).
std::optional<Size> ParseFrameSize(std::string_view text);

// "50%" (a whole percentage above 0) or "2x" (a whole factor, or a decimal
// as 1.5x): the factor as a fraction.
std::optional<SizeRequest> ParseScale(std::string_view text);

// "contain", "cover", "stretch" or "none".
std::optional<Fit> ParseFit(std::string_view text);

// "nearest", "area", "bicubic" or "lanczos".
std::optional<ScaleFilter> ParseScaleFilter(std::string_view text);

// "#RRGGBB" or "RRGGBB" in hexadecimal, or black, white, grey/gray: the
// display-format colour.
std::optional<uint32_t> ParseColour(std::string_view text);

// The largest side a frame may have.
inline constexpr int32_t kMaxFrameSide = 16384;

}  // namespace sw::frames
