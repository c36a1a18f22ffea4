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

// Maps frames onto one colour table with dithering (Floyd-Steinberg or
// Ordered; None is the drawing layer's own blit). Keeps its answers and
// buffers from frame to frame. Ordered dithering looks at each pixel alone,
// so a frame's lower rows are mapped on a second thread with answers of its
// own; Floyd-Steinberg's rows alternate direction and each needs the whole
// row before it, so a frame takes one thread.
class Ditherer {
  public:
    Ditherer(Dithering dithering, std::span<const gdi::RGBQUAD> entries);

    // `pixels`: width x height top-down BGRX words. `indices`: the 8-bit
    // frame, bottom-up, `stride` bytes a row.
    void Map(const uint32_t* pixels, int32_t width, int32_t height, uint8_t* indices,
             ptrdiff_t stride);

  private:
    void MapDiffused(const uint32_t* pixels, int32_t width, int32_t height, uint8_t* indices,
                     ptrdiff_t stride);
    void MapOrdered(const uint32_t* pixels, int32_t width, int32_t height, uint8_t* indices,
                    ptrdiff_t stride);
    // Rows `first` to `last` (exclusive) of the frame.
    void MapOrderedRows(NearestColour& nearest, const uint32_t* pixels, int32_t width, int32_t height,
                        int32_t first, int32_t last, uint8_t* indices, ptrdiff_t stride) const;

    Dithering dithering_;
    NearestColour nearest_;
    std::unique_ptr<NearestColour> lowerNearest_;  // the second thread's answers
    int spread_;               // the ordered pattern's range, in levels
    std::vector<int> errors_;  // two rows of three channels, in sixteenths
};

}  // namespace sw::quantise
