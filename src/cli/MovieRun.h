#pragma once

#include <iosfwd>

#include "cli/CliOptions.h"

namespace sw::cli {

// Makes the movie the options describe, frame by frame through the sequencer
// and the writer. Failures go to `errors` as one line with the error's
// description; the result is the process's exit status (0 done, 1 failed).
// With `showProgress` each frame rewrites a "frame n of N" line on `errors`.
int MakeMovie(const CliOptions& options, std::ostream& errors, bool showProgress);

}  // namespace sw::cli
