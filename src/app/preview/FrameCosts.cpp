#include "app/preview/FrameCosts.h"

namespace sw {
namespace {

// An AVI frame's chunk header and its two index entries; a repeat is an
// empty chunk with the same.
constexpr int64_t kAviPerFrame = 8 + 16 + 8;
// A Matroska block's header with its share of the cluster around it and of
// the cue that points at it.
constexpr int64_t kMatroskaPerFrame = 16;

}  // namespace

std::optional<FrameCosts> FrameCostsOf(container::Format format, const std::string& codec) {
    if (format == container::Format::Avi) return FrameCosts{kAviPerFrame, kAviPerFrame, false};
    if (format != container::Format::Matroska) return std::nullopt;
    // A catalogue compressor's frame skips the repeats' numbers: they cost
    // nothing. FFV1 codes every frame on its own, a repeat again in full.
    if (codec.empty()) return FrameCosts{kMatroskaPerFrame, 0, false};
    if (codec == "ffv1") return FrameCosts{kMatroskaPerFrame, 0, true};
    return std::nullopt;
}

}  // namespace sw
