#pragma once

#include <optional>
#include <string>

namespace sw::cli {

// SIGINT, SIGTERM and SIGHUP ask the run to stop at the next frame boundary
// instead of ending the process in the middle of a frame. A second one ends
// the program at once, by that signal, after removing its temporary files.
void CatchInterruptions();

// The signal that asked the run to stop, or 0.
int PendingInterruption();

// Everything the descriptor gives until its end, or nothing when a signal
// asked the run to stop first: a read that waits for input (a list typed at
// a terminal) is left at once, not at the end of the input.
std::optional<std::string> ReadUnlessInterrupted(int descriptor);

}  // namespace sw::cli
