#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/gdi/Types.h"
#include "quantise/Dithering.h"
#include "quantise/NearestColour.h"

namespace sw::quantise {

// A frame's pixels as the ditherer reads them: top-down rows `pitch` bytes
// apart (negative for rows stored bottom-up), blue, green and red in each
// pixel's first three bytes, 4 bytes a pixel (BGRX) or 3 (packed BGR).
struct PixelRows {
    const uint8_t* top = nullptr;
    ptrdiff_t pitch = 0;
    int bytesPerPixel = 4;
};

// Maps frames onto one colour table with dithering (Floyd-Steinberg or
// Ordered; None is the drawing layer's own blit). Keeps its answers and
// buffers from frame to frame. Ordered dithering looks at each pixel alone,
// so a frame's lower rows may be mapped on a second thread with answers of
// its own; Floyd-Steinberg's rows alternate direction and each needs the
// whole row before it, so a frame takes one thread. Every frame's diffusion
// starts afresh, so ditherers sharing one table of answers may map frames
// of the same movie on threads of their own.
class Ditherer {
  public:
    Ditherer(Dithering dithering, std::span<const gdi::RGBQUAD> entries);
    // Answers shared with other ditherers of the same table; `splitFrames`
    // false keeps ordered dithering on the calling thread.
    Ditherer(Dithering dithering, std::shared_ptr<NearestColour> answers, bool splitFrames);

    // `pixels`: width x height top-down BGRX words. `indices`: the 8-bit
    // frame, bottom-up, `stride` bytes a row.
    void Map(const uint32_t* pixels, int32_t width, int32_t height, uint8_t* indices,
             ptrdiff_t stride);
    void Map(PixelRows pixels, int32_t width, int32_t height, uint8_t* indices, ptrdiff_t stride);

  private:
    template <int kBytes>
    void MapDiffused(PixelRows pixels, int32_t width, int32_t height, uint8_t* indices,
                     ptrdiff_t stride);
    void MapOrdered(PixelRows pixels, int32_t width, int32_t height, uint8_t* indices,
                    ptrdiff_t stride);
    // Rows `first` to `last` (exclusive) of the frame.
    void MapOrderedRows(NearestColour& nearest, PixelRows pixels, int32_t width, int32_t height,
                        int32_t first, int32_t last, uint8_t* indices, ptrdiff_t stride) const;

    Dithering dithering_;
    std::shared_ptr<NearestColour> nearest_;
    std::unique_ptr<NearestColour> lowerNearest_;  // the second thread's answers
    bool splitFrames_ = true;
    int spread_;               // the ordered pattern's range, in levels
    std::vector<int> errors_;  // two rows of three channels, in sixteenths
};

}  // namespace sw::quantise
