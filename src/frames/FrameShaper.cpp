/*
 * Fixes one frame size from the first picture seen, then draws pictures of other sizes into frames
 * of that size. The mutex guards only that remembered size; the shape is const and is read without
 * it. DecodeSizeFor must see a picture's full size before Shaped gets the shrunken decode, or a
 * frame size derived from the first picture would follow the smaller one.
 */
#include "frames/FrameShaper.h"

#include <algorithm>
#include <cmath>

#include "frames/Resample.h"

namespace sw::frames {

void FrameShaper::Restart() {
    const std::lock_guard lock(mutex_);
    frame_.reset();
}

Size FrameShaper::FrameSizeFor(Size picture) {
    const std::lock_guard lock(mutex_);
    if (!frame_) frame_ = ResolveFrameSize(shape_.size, picture);
    return *frame_;
}

Size FrameShaper::DecodeSizeFor(Size picture) {
    // These cases return before FrameSizeFor, so they leave the frame size unfixed. Nearest picks
    // single source pixels, which a shrunken decode would already have blended.
    if (shape_.Unchanged() || shape_.fit == Fit::None || shape_.filter == ScaleFilter::Nearest ||
        picture.width < 1 || picture.height < 1) {
        return picture;
    }
    const Placement place = PlacementOf(picture, FrameSizeFor(picture), shape_.fit);
    const double x = double(place.target.width) / place.source.width;
    const double y = double(place.target.height) / place.source.height;
    // The whole picture shrinks by the scale of its used part: 4000 x 3000 covering 2000 x 1000
    // uses 4000 x 2000, scale 0.5, so it decodes at 2000 x 1500. The minimum avoids asking for an
    // enlargement.
    return {std::min(picture.width, int32_t(std::ceil(picture.width * x))),
            std::min(picture.height, int32_t(std::ceil(picture.height * y)))};
}

gdi::Picture FrameShaper::Shaped(gdi::Picture picture) {
    if (!picture || shape_.Unchanged()) return picture;
    const Size size{picture.width, picture.height};
    const Size frameSize = FrameSizeFor(size);
    if (size == frameSize) return picture;  // every fit leaves it as it is
    gdi::Picture frame = gdi::NewBgrxPicture(frameSize.width, frameSize.height);
    if (!frame) return frame;
    for (int32_t y = 0; y < frame.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(frame.Row(y));
        // DrawScaled writes only inside the target rectangle, so the bars around it keep this
        // fill.
        std::fill(row, row + frame.width, shape_.background);
    }
    const Placement place = PlacementOf(size, frameSize, shape_.fit);
    DrawScaled(picture, place.source, frame, place.target, shape_.filter);
    return frame;
}

}  // namespace sw::frames
