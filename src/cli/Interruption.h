#pragma once

namespace sw::cli {

// SIGINT, SIGTERM and SIGHUP ask the run to stop at the next frame boundary
// instead of ending the process in the middle of a frame.
void CatchInterruptions();

// The signal that asked the run to stop, or 0.
int PendingInterruption();

}  // namespace sw::cli
