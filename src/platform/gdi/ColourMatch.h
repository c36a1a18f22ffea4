#pragma once

// Nearest colour-table entry for a colour: squared RGB distance, ties to the
// lowest index. A map remembers every answer it has given, and maps are
// shared by every user of an equal colour table, so the per-frame cost of
// mapping a movie onto one palette falls to a table look-up per pixel.
// Maps are used by the drawing thread and the picture loaders at once: a
// block's answers are written once, under a lock, before its directory entry
// tells readers where they are.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/gdi/Types.h"

namespace sw::gdi::detail {

// Index of the nearest of `count` entries by brute force (count >= 1).
uint32_t NearestByScan(const RGBQUAD* entries, uint32_t count, uint8_t red, uint8_t green,
                       uint8_t blue);

// A colour table's red, green and blue, an array each.
struct EntryChannels {
    std::vector<int32_t> red, green, blue;
};

class ColourMatcher {
public:
    // `count` entries, 1 to 256.
    ColourMatcher(const RGBQUAD* entries, uint32_t count);
    ColourMatcher(const ColourMatcher&) = delete;
    ColourMatcher& operator=(const ColourMatcher&) = delete;

    bool Matches(const RGBQUAD* entries, uint32_t count) const;

    // Maps `count` BGRX pixels to indices.
    void MapRow(const uint32_t* pixels, int32_t count, uint8_t* indices);
    // Maps `count` packed BGR pixels (3 bytes each) to indices.
    void MapPackedRow(const uint8_t* pixels, int32_t count, uint8_t* indices);
    uint8_t Nearest(uint32_t rgb);  // rgb = red << 16 | green << 8 | blue

private:
    // `componentsOf(x)` gives pixel x's red, green and blue.
    template <typename ComponentsOf>
    void MapPixels(int32_t count, uint8_t* indices, ComponentsOf componentsOf);
    // Fills a block's answers once; returns its directory entry.
    uint32_t AnswerBlock(uint32_t block);
    uint32_t BlockAnswers(uint32_t block);  // with the lock held
    uint32_t Store(const uint8_t* answers);
    uint32_t UniformBlock(uint8_t index);

    // The colour cube is cut into 32 x 32 x 32 blocks of 8 x 8 x 8 colours.
    // A block's directory entry is kUnknown until the block is first met,
    // then the offset of its 512 one-byte answers, which never move (room
    // for every block is reserved; only touched pages take memory). Blocks whose colours all
    // have the same nearest entry share one block of that answer, so the
    // directory (128 KiB) and the answers a movie's frames reach stay in the
    // second-level cache, and a look-up has no branch to mispredict.
    static constexpr uint32_t kUnknown = 0;
    static constexpr uint32_t kBlockColours = 512;

    std::vector<RGBQUAD> entries_;
    EntryChannels channels_;
    std::unique_ptr<std::atomic<uint32_t>[]> directory_;
    std::mutex answering_;  // guards answers_ and uniform_ while blocks are added
    std::vector<uint8_t> answers_;  // the first block is unused (kUnknown)
    const uint8_t* answersData_;
    uint32_t uniform_[256] = {};    // offset of each entry's shared block, or kUnknown
};

// The shared matcher for a colour table (entries' reserved bytes ignored).
// A few recent tables are kept. Safe on any thread.
std::shared_ptr<ColourMatcher> MatcherFor(const RGBQUAD* entries, uint32_t count);

}  // namespace sw::gdi::detail
