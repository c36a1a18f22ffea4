#pragma once

// The picture sizes a HEIF file claims before anything is decoded: every
// item's 'ispe' and the size each HEVC configuration's sequence parameter
// set codes. libheif's own limit is one length for either side, so a file
// claiming 13 x 131081 pixels lets a coded picture of 131081 x 131081 past
// it, and the decoder allocates that before any check; these sizes are held
// to our cap first.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/pictures/Picture.h"

namespace sw::pictures::detail {

// Every size claimed in the file's 'meta' box; a box cut short ends the walk.
std::vector<PictureSize> HeifClaimedSizes(const uint8_t* data, size_t size);

// Whether every claimed size keeps within the cap (pixels and sides).
bool HeifClaimsWithinCap(const uint8_t* data, size_t size);

}  // namespace sw::pictures::detail
