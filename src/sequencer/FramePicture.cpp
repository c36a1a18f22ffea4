#include "sequencer/FramePicture.h"

#include "frames/FrameShaper.h"
#include "platform/pictures/Picture.h"
#include "platform/pictures/SideLimit.h"

namespace sw {

FramePicture LoadFramePicture(const std::string& path, frames::FrameShaper* shaper) {
    FramePicture frame;
    if (!shaper || shaper->Shape().Unchanged()) {
        // The frame takes the picture's size: one the movie cannot hold is
        // refused from the header, before its pixels take any memory.
        if (pictures::StatesLongerSideThanMovies(path)) {
            frame.failure = gdi::LoadFailure::kSideTooLong;
            return frame;
        }
        frame.picture = pictures::DecodePictureFile(path, &frame.failure);
        return frame;
    }
    const auto needed = [shaper](pictures::PictureSize size) {
        const frames::Size least = shaper->DecodeSizeFor({size.width, size.height});
        return pictures::PictureSize{least.width, least.height};
    };
    frame.picture = shaper->Shaped(pictures::DecodePictureFile(path, &frame.failure, needed));
    if (!frame.picture && frame.failure == gdi::LoadFailure::kNone) {
        frame.failure = gdi::LoadFailure::kOutOfMemory;  // no memory for the frame
    }
    return frame;
}

}  // namespace sw
