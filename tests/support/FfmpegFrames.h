#pragma once

#include <string>

#include "Command.h"

namespace sw::testing {

// Every frame of a movie decoded by ffmpeg into raw pixels of `pixelFormat`
// ("bgr24", "rgb24"), rows top-down, one frame after the other; `options`
// go before the output (a filter, for example). The status is ffmpeg's.
CommandResult DecodeRawWithFfmpeg(const std::string& path, const std::string& pixelFormat,
                                  const std::string& options = "");

}  // namespace sw::testing
