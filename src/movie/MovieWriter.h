#pragma once

#include <cstdint>
#include <functional>

#include "avi/StreamHeader.h"
#include "platform/gdi/Picture.h"

namespace sw {

class cBmp;

// What a creation run writes through, whichever container the movie is in:
// the first frame opens the movie, then one frame or one repeat at a time,
// and the end completes it or discards it (the output path then keeps what
// it held).
class MovieWriter {
public:
    virtual ~MovieWriter() = default;

    // An exact rate in place of the one the frame duration gives.
    virtual void SetExactFrameRate(const avi::FrameRate& rate) = 0;
    virtual void StreamCreate(cBmp& firstImage) = 0;
    virtual void StreamAdd(cBmp& image) = 0;
    // The frame before shown for one more frame's time.
    virtual void StreamRepeat() = 0;
    virtual void StreamClose() = 0;
    // Never raises.
    virtual void StreamDiscard() = 0;
    // The movie's frame size once it is open (padded to the codec's rule).
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    // Once the movie is open: the writer's mapping of a picture onto its
    // frames that a loading thread may take over (8-bit dithering), or
    // empty. StreamAdd writes a picture it mapped as it is.
    virtual std::function<void(gdi::Picture&)> PictureMapping() { return {}; }
};

}  // namespace sw
