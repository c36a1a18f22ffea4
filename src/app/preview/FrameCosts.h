#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/container/Formats.h"

namespace sw {

// What the container adds to each frame of a movie, for the formats whose
// frames each take bytes that depend on their own picture alone, so a short
// movie of a few of them tells the whole movie's size.
struct FrameCosts {
    int64_t perFrame = 0;   // beside a written frame's own bytes
    // A repeated picture: what its empty sample costs, or the whole frame
    // again when the codec writes it once more.
    int64_t perRepeat = 0;
    bool repeatsWholeFrame = false;
};

// None for codecs that store the changes from frame to frame (H.264 and the
// like, GIF, APNG and WebP, which keep only what changed): their size
// follows from how the pictures differ, which a few spread frames cannot
// tell. `codec` is empty for one of the AVI catalogue's compressors.
std::optional<FrameCosts> FrameCostsOf(container::Format format, const std::string& codec);

}  // namespace sw
