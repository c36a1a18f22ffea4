#pragma once

#include <string>

#include "platform/gdi/Picture.h"

namespace sw {

// One frame file decoded into plain memory: the single decoding step of the
// frame loader, safe on any thread (it makes no drawing handles).
struct FramePicture {
    gdi::Picture picture;
    // Why the file gave no picture, in words that follow "<file> is ";
    // empty when it gave one.
    std::string failure;
};

FramePicture LoadFramePicture(const std::string& path);

}  // namespace sw
