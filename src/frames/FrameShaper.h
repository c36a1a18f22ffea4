#pragma once

#include <mutex>
#include <optional>

#include "frames/FrameShape.h"
#include "platform/gdi/Picture.h"

namespace sw::frames {

// The step that turns every decoded picture into a frame of the movie's
// size, on the thread that decodes (the frame loader's), so the writer's
// thread only writes. The first picture after a restart fixes the frame
// size; each picture is then fitted on its own, whatever its size.
class FrameShaper {
  public:
    explicit FrameShaper(FrameShape shape) : shape_(shape) {}

    const FrameShape& Shape() const { return shape_; }

    // The next picture counts as the first again (a run starting over).
    void Restart();

    // The frame size, fixed now by `picture` when no picture fixed it yet.
    Size FrameSizeFor(Size picture);

    // The smallest size a picture of `picture` can be decoded at (a JPEG
    // reader shrinks while decoding) that still gives every pixel the frame
    // keeps of it; `picture` itself when nothing is gained.
    Size DecodeSizeFor(Size picture);

    // The picture as a frame: returned as it is when it already is one,
    // otherwise drawn into a new frame-sized picture on the background.
    // An empty picture stays empty, as does a frame that cannot be had.
    gdi::Picture Shaped(gdi::Picture picture);

  private:
    const FrameShape shape_;
    std::mutex mutex_;
    std::optional<Size> frame_;
};

}  // namespace sw::frames
