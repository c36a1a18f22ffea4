/*
 * Words the message for a picture file that will not load and builds the error carrying it. The
 * left-out text extends the same sentence, so a skipped picture and a stopped run give a reason
 * alike.
 */
#include "sequencer/UnreadablePicture.h"

#include "gdi/cBmp.h"
#include "platform/runtime/RuntimeErrors.h"

namespace sw {

std::string UnreadablePictureText(const std::string& file, gdi::LoadFailure reason) {
    return file + " cannot be read as a bitmap: " + gdi::LoadFailureText(reason);
}

std::string LeftOutText(const std::string& file, gdi::LoadFailure reason) {
    return UnreadablePictureText(file, reason) + "; left out.";
}

std::string LeftOutCountText(size_t count) {
    return std::to_string(count) +
           (count == 1 ? " picture that cannot be read was left out."
                       : " pictures that cannot be read were left out.");
}

Error UnreadablePictureError(const std::string& file, gdi::LoadFailure reason) {
    return Error(rt::kInvalidPicture, SourceOf("FrameSequencer"),
                 UnreadablePictureText(file, reason));
}

void RaiseIfUnreadable(const cBmp& picture, const std::string& file) {
    if (picture.hBmp()) return;
    gdi::LoadFailure reason = picture.LoadFailure();
    // No recorded failure gives nothing to report, so a fresh load supplies the reason.
    if (reason == gdi::LoadFailure::kNone) {
        cBmp again;
        again.Load(file);
        // The file loads this time, so nothing is thrown, though `picture` itself still holds no
        // bitmap.
        if (again.hBmp()) return;
        reason = again.LoadFailure();
    }
    throw UnreadablePictureError(file, reason);
}

}  // namespace sw
