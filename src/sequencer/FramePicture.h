#pragma once

#include <string>

#include "platform/gdi/Picture.h"

namespace sw {

namespace frames {
class FrameShaper;
}

// One frame file decoded into plain memory: the single decoding step of the
// frame loader, safe on any thread (it makes no drawing handles).
struct FramePicture {
    gdi::Picture picture;
    // Why the file gave no picture (plain data, so it crosses from the
    // loading thread to the one that reports it); kNone when it gave one.
    gdi::LoadFailure failure = gdi::LoadFailure::kNone;
};

// With a shaper the picture comes out as the frame it makes (decoded no
// larger than that frame needs). Without one, or with one that keeps the
// picture's size, a picture whose header states a side longer than a movie's
// frame may have is refused (kSideTooLong) before it is decoded.
FramePicture LoadFramePicture(const std::string& path, frames::FrameShaper* shaper = nullptr);

}  // namespace sw
