#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/Handles.h"

namespace sw {
class cBmp;
class cMemDC;
}  // namespace sw

namespace sw::quantise {

// Copies a bitmap's pixels into plain top-down BGRX memory (through a
// drawing-layer DC over that memory), for code that works on pixels itself.
// Keeps its memory from one bitmap to the next.
class FramePixels {
  public:
    FramePixels();
    ~FramePixels();
    FramePixels(const FramePixels&) = delete;
    FramePixels& operator=(const FramePixels&) = delete;

    // The bitmap's Width x Height pixels, valid until the next call; null for
    // an empty bitmap or when memory is refused.
    const uint32_t* Read(cBmp& bitmap);

  private:
    std::vector<uint32_t> pixels_;
    int32_t width_ = 0, height_ = 0;
    gdi::HDC surface_{};
    std::unique_ptr<cMemDC> source_;
};

}  // namespace sw::quantise
