#include "quantise/NearestColour.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace sw::quantise {

NearestColour::NearestColour(std::span<const gdi::RGBQUAD> entries)
    : entries_(entries.begin(), entries.begin() + std::min<size_t>(entries.size(), 256)),
      answers_(static_cast<uint16_t*>(std::calloc(size_t(1) << 24, sizeof(uint16_t)))) {
    if (!answers_) throw std::bad_alloc();
    if (entries_.empty()) entries_.push_back(gdi::RGBQUAD{});
}

uint8_t NearestColour::Search(uint8_t red, uint8_t green, uint8_t blue, uint32_t key) {
    uint32_t best = 0, bestDistance = UINT32_MAX;
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const int dr = int(red) - entries_[i].rgbRed;
        const int dg = int(green) - entries_[i].rgbGreen;
        const int db = int(blue) - entries_[i].rgbBlue;
        const uint32_t distance = uint32_t(dr * dr + dg * dg + db * db);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    std::atomic_ref(answers_.get()[key]).store(uint16_t(best + 1), std::memory_order_relaxed);
    return uint8_t(best);
}

}  // namespace sw::quantise
