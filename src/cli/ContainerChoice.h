#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/CliOptions.h"
#include "platform/vcm/Vcm.h"

namespace sw::cli {

// Settles the movie's format (--format, else the output's extension; AVI for
// standard output and names without an extension) and, for the formats
// libavformat writes, the codec (--codec or the format's default) and the
// depth (the codec's), the GIF palette (the optimal one unless --palette is
// given) and whether --quality and --loop apply. Returns why the arguments
// cannot make a movie, or nothing; an extension no format has is refused,
// since a player would not take the movie for one.
std::string ChooseFormat(CliOptions& options);

// The compressors a run's catalogue needs: the built-in ones when the run's
// compressor is one of them or none is named (the suggestion for 8 and 24
// bits is a built-in one), so such a run never opens the codec module and
// never loads libavcodec; else every installed one.
vcm::CompressorManager& CatalogueManager(std::optional<int32_t> fourCC);

}  // namespace sw::cli
