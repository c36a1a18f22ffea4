#pragma once

#include <string>

#include "cli/CliOptions.h"

namespace sw::cli {

// Settles the movie's format (--format, else the output's extension; AVI for
// standard output and names without an extension) and, for the formats
// libavformat writes, the codec (--codec or the format's default) and the
// depth (the codec's), the GIF palette (the optimal one unless --palette is
// given) and whether --quality and --loop apply. Returns why the arguments
// cannot make a movie, or nothing; an extension no format has is refused,
// since a player would not take the movie for one.
std::string ChooseFormat(CliOptions& options);

}  // namespace sw::cli
