#pragma once

#include <cstddef>
#include <string>

#include "platform/gdi/LoadFailure.h"
#include "platform/runtime/Error.h"

namespace sw {

class cBmp;

// "<file> cannot be read as a bitmap: <reason>": the words every layer uses
// for a picture file that will not load.
std::string UnreadablePictureText(const std::string& file, gdi::LoadFailure reason);

// A picture left out on request: "<file> cannot be read as a bitmap:
// <reason>; left out."
std::string LeftOutText(const std::string& file, gdi::LoadFailure reason);

// The closing count: "2 pictures that cannot be read were left out."
std::string LeftOutCountText(size_t count);

// The run time's invalid-picture error (481) with those words, raised by the
// frame sequencer.
Error UnreadablePictureError(const std::string& file, gdi::LoadFailure reason);

// Raises UnreadablePictureError when `picture` holds no bitmap. A holder that
// is empty without a load failure of its own (disposed, or never loaded) is
// loaded once more from `file` to find the reason.
void RaiseIfUnreadable(const cBmp& picture, const std::string& file);

}  // namespace sw
