#pragma once

// Nearest colour-table entry for a colour: squared RGB distance, ties to the
// lowest index. A map remembers every answer it has given, and maps are
// shared by every user of an equal colour table, so the per-frame cost of
// mapping a movie onto one palette falls to a table look-up per pixel.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/Types.h"

namespace sw::gdi::detail {

// Index of the nearest of `count` entries by brute force (count >= 1).
uint32_t NearestByScan(const RGBQUAD* entries, uint32_t count, uint8_t red, uint8_t green,
                       uint8_t blue);

class ColourMatcher {
public:
    // `count` entries, 1 to 256.
    ColourMatcher(const RGBQUAD* entries, uint32_t count);
    ~ColourMatcher();
    ColourMatcher(const ColourMatcher&) = delete;
    ColourMatcher& operator=(const ColourMatcher&) = delete;

    bool Matches(const RGBQUAD* entries, uint32_t count) const;

    // Maps `count` BGRX pixels to indices.
    void MapRow(const uint32_t* pixels, int32_t count, uint8_t* indices);
    uint8_t Nearest(uint32_t rgb);  // rgb = red << 16 | green << 8 | blue

private:
    uint8_t Search(uint32_t rgb, uint32_t key);
    const std::vector<uint8_t>& CandidatesOfCell(uint32_t cell);

    std::vector<RGBQUAD> entries_;
    // One slot per colour: 0 while unknown, else index + 1. Slots are laid
    // out with the bits of red, green and blue interleaved, so colours close
    // to each other share cache lines and pages; pages are touched only
    // where colours occur.
    uint16_t* answers_;
    std::vector<std::vector<uint8_t>> cells_;
    std::vector<bool> cellReady_;
};

// The shared matcher for a colour table (entries' reserved bytes ignored).
// A few recent tables are kept.
std::shared_ptr<ColourMatcher> MatcherFor(const RGBQUAD* entries, uint32_t count);

}  // namespace sw::gdi::detail
