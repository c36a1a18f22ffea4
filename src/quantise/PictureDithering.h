#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/gdi/Picture.h"
#include "platform/gdi/Types.h"
#include "quantise/Dithering.h"

namespace sw::quantise {

class Ditherer;
class NearestColour;

// Dithering onto one movie's palette, for frames of its size, on any thread
// and on several at once: each frame's diffusion is its own, and every
// ditherer made here shares one table of answers, so a frame comes out the
// same whichever thread maps it and whatever it mapped before.
class PictureDithering {
  public:
    // `dithering` other than None; 1 to 256 entries.
    PictureDithering(Dithering dithering, std::span<const gdi::RGBQUAD> entries, int32_t width,
                     int32_t height);
    ~PictureDithering();

    // A ditherer over the shared answers; `splitFrames` as for Ditherer.
    std::unique_ptr<Ditherer> NewDitherer(bool splitFrames) const;

    // A decoded picture of the frame's size becomes its 8-bit frame on the
    // palette (its colour table the palette's first 256 entries, zeros
    // after); any other picture, and one memory is refused for, stays as it
    // is. Safe on several threads at once.
    void Apply(gdi::Picture& picture) const;

    // The colour table the mapped pictures carry.
    const gdi::ColourTable& Colours() const { return *colours_; }

  private:
    Dithering dithering_;
    int32_t width_, height_;
    std::shared_ptr<NearestColour> answers_;
    std::shared_ptr<const gdi::ColourTable> colours_;
};

}  // namespace sw::quantise
