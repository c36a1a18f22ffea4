#pragma once

// HEIF pictures that heif-enc cannot make: libheif's own encoder, with the
// rotation and mirroring boxes a phone writes for a picture taken turned.

#include <cstdint>
#include <string>

#include "Picture.h"

namespace sw::testing {

// Writes the picture as HEVC at quality 90 with `orientation` (the EXIF
// tag's values: 6 is turned a quarter right) stored as the file's boxes;
// fails the test when libheif cannot.
void WriteOrientedHeif(const std::string& path, const Picture& picture, int orientation);

}  // namespace sw::testing
