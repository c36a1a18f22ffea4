#pragma once

#include <string>

#include "platform/gdi/Picture.h"

namespace sw {

// One frame file decoded into plain memory: the single decoding step of the
// frame loader, safe on any thread (it makes no drawing handles).
struct FramePicture {
    gdi::Picture picture;
    // Why the file gave no picture (plain data, so it crosses from the
    // loading thread to the one that reports it); kNone when it gave one.
    gdi::LoadFailure failure = gdi::LoadFailure::kNone;
};

FramePicture LoadFramePicture(const std::string& path);

}  // namespace sw
