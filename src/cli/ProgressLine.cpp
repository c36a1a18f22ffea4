/*
 * Formats one progress line from a run's counters, leaving out the rate or the time left while the
 * run has none.
 */
#include "cli/ProgressLine.h"

#include <cmath>
#include <cstdio>

#include "run/CreationRun.h"

namespace sw::cli {

std::string ProgressLine(const CreationRun& run) {
    std::string line =
        "frame " + std::to_string(run.FramesDone()) + " of " + std::to_string(run.FrameTotal());
    if (const auto rate = run.FramesPerSecond()) {
        char text[32];
        std::snprintf(text, sizeof text, ", %.1f fps", *rate);
        line += text;
    }
    if (const auto left = run.SecondsLeft()) {
        // Rounded up, so 3.2 seconds reads as 4.
        line += ", " + std::to_string(std::lround(std::ceil(*left))) + " s left";
    }
    return line;
}

}  // namespace sw::cli
