#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/Types.h"

namespace sw {
class FrameSequencer;
}

namespace sw::quantise {

// The colours of many pictures gathered into one histogram, and the palette
// that represents them best (libimagequant: median cut refined by k-means,
// working on the picture's own byte values so that it minimises the same
// squared error the nearest-colour mapping measures).
class ColourHistogram {
  public:
    // 2 to 256 colours.
    explicit ColourHistogram(int colours);
    ~ColourHistogram();
    ColourHistogram(const ColourHistogram&) = delete;
    ColourHistogram& operator=(const ColourHistogram&) = delete;

    // Top-down BGRX pixels, `width` words a row.
    void Add(const uint32_t* pixels, int32_t width, int32_t height);
    // Packed blue, green, red pixels, `stride` bytes from one row to the next.
    void AddPackedRows(const uint8_t* rows, ptrdiff_t stride, int32_t width, int32_t height);
    // Counts what `other` counted too, as if its pixels had been added here:
    // histograms filled on different threads give the palette of one.
    void Merge(const ColourHistogram& other);
    // The palette, at most `colours` entries; empty when nothing was added.
    // Pictures of no more colours than that give exactly their own colours,
    // in order of value, so their pixels come back unchanged.
    std::vector<gdi::RGBQUAD> Palette();

  private:
    struct Quantiser;
    std::unique_ptr<Quantiser> quantiser_;
    bool added_ = false;
};

// Which frames (1-based) to look at: all of them up to `limit`, otherwise
// `limit` frames spread evenly from the first to the last.
std::vector<int32_t> SampleFrames(int32_t frameCount, int32_t limit);

// At most this many frames are analysed, so long movies cost no more time
// or memory than a hundred frames.
constexpr int32_t kSampledFrames = 100;

// Reports frames analysed and frames to analyse; returns false to stop.
using AnalysisProgress = std::function<bool(int32_t done, int32_t total)>;

// The optimal palette of the sequencer's frames (a sample of them) as it
// makes them for the movie, fitted, deflickered and stamped, or an empty one
// when there are none or the progress callback stopped the work. The
// sequencer is left midway: the run starts over at frame 1.
std::vector<gdi::RGBQUAD> OptimalPalette(FrameSequencer& frames, int colours,
                                         const AnalysisProgress& progress = {});

}  // namespace sw::quantise
