#include "quantise/NearestColour.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace sw::quantise {
namespace {

constexpr size_t kTableBytes = (size_t(1) << 24) * sizeof(uint16_t);

// Dithering reads the table at colours spread all over the cube: in 2 MiB
// pages those reads miss the address cache far less often than in 4 KiB
// ones. The memory is still only taken where colours occur, a page at a time.
void AskForLargePages(void* table) {
    constexpr uintptr_t kLargePage = uintptr_t(2) << 20;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(table) + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(table) + kTableBytes) & ~(kLargePage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace

NearestColour::NearestColour(std::span<const gdi::RGBQUAD> entries)
    : entries_(entries.begin(), entries.begin() + std::min<size_t>(entries.size(), 256)),
      answers_(static_cast<uint16_t*>(std::calloc(kTableBytes, 1))) {
    if (!answers_) throw std::bad_alloc();
    AskForLargePages(answers_.get());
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
