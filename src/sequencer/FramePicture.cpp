#include "sequencer/FramePicture.h"

#include "platform/pictures/Picture.h"

namespace sw {

FramePicture LoadFramePicture(const std::string& path) {
    FramePicture frame;
    frame.picture = pictures::DecodePictureFile(path, &frame.failure);
    return frame;
}

}  // namespace sw
