#include "sequencer/FramePicture.h"

namespace sw {

FramePicture LoadFramePicture(const std::string& path) {
    FramePicture frame;
    frame.picture = gdi::DecodeBmpFile(path, &frame.failure);
    return frame;
}

}  // namespace sw
