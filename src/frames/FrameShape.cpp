/*
 * Works out how large the movie's frames are and which part of a picture goes where in one.
 * ResolveFrameSize turns a request and the first picture's size into the frame size; PlacementOf
 * then takes a picture's size and that frame size and gives a source and a target rectangle. Both
 * are pure arithmetic with no shared state, so any thread may call them.
 */
#include "frames/FrameShape.h"

#include <algorithm>
#include <cmath>

namespace sw::frames {
namespace {

// The upper bound of 2^30 keeps a huge product inside int32_t, and the lower bound stops a thin
// picture from rounding to a side of 0.
int32_t AtLeastOne(double value) {
    return int32_t(std::clamp(std::llround(value), 1LL, 1LL << 30));
}

// A side that follows another through the first picture's aspect: even, so
// every compressor takes it.
int32_t EvenSide(double value) {
    // Halving, rounding and doubling gives the nearest even number: a 1000 x 667 picture asked for
    // width 1280 gives 853.76, then 427 pairs, so 854.
    return std::max<int32_t>(2, int32_t(std::llround(value / 2.0)) * 2);
}

}  // namespace

Size ResolveFrameSize(const SizeRequest& request, Size first) {
    const double aspect = first.height > 0 ? double(first.width) / first.height : 1.0;
    switch (request.kind) {
        case SizeRequest::Kind::Exact:
            return {request.width, request.height};
        case SizeRequest::Kind::Width:
            return {request.width, EvenSide(request.width / aspect)};
        case SizeRequest::Kind::Height:
            return {EvenSide(request.height * aspect), request.height};
        case SizeRequest::Kind::Scale: {
            const double factor = double(request.numerator) / request.denominator;
            return {AtLeastOne(first.width * factor), AtLeastOne(first.height * factor)};
        }
        case SizeRequest::Kind::First:
            break;
    }
    return {std::max(first.width, 1), std::max(first.height, 1)};
}

Placement PlacementOf(Size picture, Size frame, Fit fit) {
    const Rect whole{0, 0, picture.width, picture.height};
    switch (fit) {
        case Fit::None:
            return {whole, whole};
        case Fit::Stretch:
            return {whole, {0, 0, frame.width, frame.height}};
        case Fit::Contain: {
            // The smaller ratio lets both sides fit: 4000 x 3000 into 1920 x 1080 takes 0.36 and
            // lands as 1440 x 1080 at x = 240.
            const double scale = std::min(double(frame.width) / picture.width,
                                          double(frame.height) / picture.height);
            const int32_t width = std::min(frame.width, AtLeastOne(picture.width * scale));
            const int32_t height = std::min(frame.height, AtLeastOne(picture.height * scale));
            return {whole, {(frame.width - width) / 2, (frame.height - height) / 2, width, height}};
        }
        case Fit::Cover: {
            // The centred part of the picture with the frame's aspect.
            const double scale = std::max(double(frame.width) / picture.width,
                                          double(frame.height) / picture.height);
            // Here the scale divides, because the frame is measured in source pixels: 4000 x 3000
            // for 1920 x 1080 has scale 0.48, so 4000 x 2250 is taken from y = 375.
            const int32_t width = std::min(picture.width, AtLeastOne(frame.width / scale));
            const int32_t height = std::min(picture.height, AtLeastOne(frame.height / scale));
            return {{(picture.width - width) / 2, (picture.height - height) / 2, width, height},
                    {0, 0, frame.width, frame.height}};
        }
    }
    return {whole, whole};
}

}  // namespace sw::frames
