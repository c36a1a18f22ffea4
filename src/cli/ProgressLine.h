#pragma once

#include <string>

namespace sw {
class CreationRun;
}

namespace sw::cli {

// "frame 120 of 300, 45.2 fps, 4 s left": what the run has done so far, for a
// line that each frame rewrites on a terminal. Rate and time left appear once
// they can be estimated.
std::string ProgressLine(const CreationRun& run);

}  // namespace sw::cli
