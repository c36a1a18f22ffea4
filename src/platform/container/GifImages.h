#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/container/LzwCodes.h"

namespace sw::container {

// Turns 8-bit frames into the blocks of an animated GIF, one packet a
// frame as libavformat's GIF muxer takes them: the first with the file's
// header and the palette as its global colour table, each with its graphic
// control block and one image. After the first frame only the rectangle
// that changed is stored, its unchanged pixels transparent where an index
// is free for it, so long transparent runs pack into few codes. A pixel
// whose new colour lies within `keptDistance` (RGB distance, in levels) of
// the colour it shows keeps showing that one: more pixels stay unchanged
// for a bounded error. Large images are compressed in two halves on two
// threads.
class GifImages {
public:
    GifImages(int width, int height, int keptDistance);

    // `rows`: the top row first, `stride` bytes apart; `palette`: 256
    // entries of 0x00RRGGBB; `delay` in hundredths of a second.
    std::vector<uint8_t> Encode(const uint8_t* rows, ptrdiff_t stride, const uint32_t* palette,
                                int delay);

    // What the viewer shows after the frames so far, the top row first.
    const std::vector<uint8_t>& Shown() const { return shown_; }

private:
    struct Rectangle {
        int left = 0, top = 0, width = 0, height = 0;
    };
    void TakeFrame(const uint8_t* rows, ptrdiff_t stride);
    void KeepNearColours();
    Rectangle ChangedRectangle() const;
    void Gather(const Rectangle& area, int transparent);
    void SetNearColours(const uint32_t* palette);
    void Compress(std::vector<uint8_t>& packet);
    BitRun CompressInHalves();

    int width_;
    int height_;
    int keptDistance_;
    bool started_ = false;
    int freeIndex_ = -1;        // an index no changed pixel takes, or -1
    bool shownInTable_ = true;  // the shown indices are of the global colour table
    std::array<uint32_t, 256> palette_{};          // the global colour table
    std::vector<uint8_t> near_;                   // 256 x 256: shown, new -> kept
    std::vector<uint8_t> shown_;
    std::vector<uint8_t> frame_;
    std::vector<uint8_t> pixels_;                 // the stored image's pixels
    LzwCodes codes_[2];
};

}  // namespace sw::container
