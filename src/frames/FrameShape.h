#pragma once

#include <cstdint>

namespace sw::frames {

// How the movie's frame size follows from the first picture.
struct SizeRequest {
    enum class Kind {
        First,   // the first picture's own size (the default)
        Exact,   // width x height
        Width,   // width; the height from the first picture's aspect, rounded to even
        Height,  // height; the width likewise
        Scale,   // the first picture's size times numerator / denominator
    };
    Kind kind = Kind::First;
    int32_t width = 0;
    int32_t height = 0;
    int32_t numerator = 1;
    int32_t denominator = 1;
    bool operator==(const SizeRequest&) const = default;
};

// How each picture goes into the frame.
enum class Fit {
    None,     // at the top left, as it is; what does not fit is cut off
    Contain,  // scaled to fit whole, centred on the background
    Cover,    // scaled to fill, centred, the overhang cut off
    Stretch,  // scaled to the frame, aspect ignored
};

enum class ScaleFilter { Nearest, Area, Bicubic, Lanczos };

struct FrameShape {
    SizeRequest size;
    Fit fit = Fit::None;
    uint32_t background = 0xFF000000u;  // display format: 0xFFRRGGBB
    ScaleFilter filter = ScaleFilter::Lanczos;

    // Today's frames: the first picture's size, every picture as it is.
    bool Unchanged() const { return size.kind == SizeRequest::Kind::First && fit == Fit::None; }
    bool operator==(const FrameShape&) const = default;
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const Size&) const = default;
};

// The frame size for a first picture of `first`; at least 1 x 1.
Size ResolveFrameSize(const SizeRequest& request, Size first);

struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const Rect&) const = default;
};

// Where a picture goes: the part of it taken, and where in the frame that
// part lands at what size (possibly beyond the frame's edges for None).
struct Placement {
    Rect source;
    Rect target;
};

Placement PlacementOf(Size picture, Size frame, Fit fit);

}  // namespace sw::frames
