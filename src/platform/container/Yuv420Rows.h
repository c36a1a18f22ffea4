#pragma once

#include <cstddef>
#include <cstdint>

namespace sw::container {

// The matrices the 4:2:0 codecs' frames are tagged with: BT.601 below HD,
// BT.709 from 720 rows on.
enum class YuvMatrix { Bt601, Bt709 };

// Whether BgrToYuv420 takes frames of this size: even sides (4:2:0 frames
// are padded to them) and at least four rows. libswscale converts the others.
bool Yuv420RowsTake(int width, int height);

// BGR rows (`top` is the top row, the next `stride` bytes on, negative for
// bottom-up memory) as limited-range Y, U and V planes, chroma the mean of
// each 2x2 block. The bytes are libswscale's for SWS_AREA | SWS_ACCURATE_RND
// to the last bit, so a movie stays what it was, at a fraction of its time:
// fixed-point, two rows at a time, in loops the compiler vectorises (AVX2
// where the processor has it).
void BgrToYuv420(const uint8_t* top, ptrdiff_t stride, int width, int height, YuvMatrix matrix,
                 uint8_t* const planes[3], const int linesizes[3]);

}  // namespace sw::container
