#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "platform/gdi/Types.h"

namespace sw::quantise {

// The nearest entry of a colour table for any colour, by the drawing layer's
// measure: squared RGB distance, ties to the lowest index. Answers are
// remembered in a table of one slot per colour whose pages are touched only
// where colours occur, so a movie's frames cost a look-up per pixel once its
// colours have been seen. Several threads may ask at once: a slot only ever
// goes from unknown to the one answer its colour has, so whichever thread
// writes it first writes what the others would.
class NearestColour {
  public:
    // 1 to 256 entries.
    explicit NearestColour(std::span<const gdi::RGBQUAD> entries);

    uint8_t Find(uint8_t red, uint8_t green, uint8_t blue) {
        const uint32_t key = (uint32_t(red) << 16) | (uint32_t(green) << 8) | blue;
        const uint16_t known = std::atomic_ref(answers_.get()[key]).load(std::memory_order_relaxed);
        return known ? uint8_t(known - 1) : Search(red, green, blue, key);
    }
    const gdi::RGBQUAD& Entry(uint8_t index) const { return entries_[index]; }
    std::span<const gdi::RGBQUAD> Entries() const { return entries_; }

  private:
    uint8_t Search(uint8_t red, uint8_t green, uint8_t blue, uint32_t key);

    struct Free {
        void operator()(uint16_t* p) const { std::free(p); }
    };
    std::vector<gdi::RGBQUAD> entries_;
    std::unique_ptr<uint16_t, Free> answers_;  // 0 while unknown, else index + 1
};

}  // namespace sw::quantise
