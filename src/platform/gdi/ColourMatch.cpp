#include "platform/gdi/ColourMatch.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace sw::gdi::detail {
namespace {

// The colour cube is cut into kCellsPerAxis^3 cells; each cell keeps the
// entries that can be nearest to some colour inside it, so a search looks at
// a handful of entries instead of all of them.
constexpr int kCellShift = 4;
constexpr int kCellsPerAxis = 256 >> kCellShift;
constexpr int kCellSide = 1 << kCellShift;
constexpr size_t kKeptMatchers = 4;

int32_t Square(int32_t v) { return v * v; }

// Spreads the 8 bits of a component three apart (bit i goes to bit 3i).
struct Interleave {
    uint32_t spread[256];
    constexpr Interleave() : spread() {
        for (uint32_t v = 0; v < 256; ++v)
            for (int bit = 0; bit < 8; ++bit) spread[v] |= ((v >> bit) & 1u) << (3 * bit);
    }
};
constexpr Interleave kInterleave;

// Slot of a colour (0x00RRGGBB) in the answer table.
inline uint32_t KeyOf(uint32_t rgb) {
    return (kInterleave.spread[(rgb >> 16) & 0xFF] << 2) | (kInterleave.spread[(rgb >> 8) & 0xFF] << 1) |
           kInterleave.spread[rgb & 0xFF];
}

int32_t DistanceSquared(const RGBQUAD& e, int32_t r, int32_t g, int32_t b) {
    return Square(e.rgbRed - r) + Square(e.rgbGreen - g) + Square(e.rgbBlue - b);
}

// Smallest and largest distance on one axis from `v` to [lo, hi].
int32_t AxisMin(int32_t v, int32_t lo, int32_t hi) {
    return v < lo ? lo - v : (v > hi ? v - hi : 0);
}
int32_t AxisMax(int32_t v, int32_t lo, int32_t hi) { return std::max(std::abs(v - lo), std::abs(v - hi)); }

// The answer table: one 16-bit slot per colour, zero until answered. Its
// pages come zeroed from the system and only the touched ones take memory.
// Movie frames spread their look-ups over the whole table, so it asks for
// huge pages: a few TLB entries then cover it instead of thousands.
constexpr size_t kAnswerBytes = (size_t(1) << 24) * sizeof(uint16_t);

uint16_t* NewAnswerTable() {
    void* table = mmap(nullptr, kAnswerBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (table == MAP_FAILED) throw std::bad_alloc();
    madvise(table, kAnswerBytes, MADV_HUGEPAGE);  // advice only; refusal costs nothing
    return static_cast<uint16_t*>(table);
}

}  // namespace

uint32_t NearestByScan(const RGBQUAD* entries, uint32_t count, uint8_t red, uint8_t green,
                       uint8_t blue) {
    uint32_t best = 0;
    int32_t bestDistance = DistanceSquared(entries[0], red, green, blue);
    for (uint32_t i = 1; i < count && bestDistance != 0; ++i) {
        const int32_t d = DistanceSquared(entries[i], red, green, blue);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

ColourMatcher::ColourMatcher(const RGBQUAD* entries, uint32_t count)
    : entries_(entries, entries + count),
      answers_(NewAnswerTable()),
      cells_(size_t(kCellsPerAxis) * kCellsPerAxis * kCellsPerAxis),
      cellReady_(cells_.size(), false) {
    for (RGBQUAD& e : entries_) e.rgbReserved = 0;
}

ColourMatcher::~ColourMatcher() { munmap(answers_, kAnswerBytes); }

bool ColourMatcher::Matches(const RGBQUAD* entries, uint32_t count) const {
    if (count != entries_.size()) return false;
    for (uint32_t i = 0; i < count; ++i) {
        const RGBQUAD& a = entries[i];
        const RGBQUAD& b = entries_[i];
        if (a.rgbRed != b.rgbRed || a.rgbGreen != b.rgbGreen || a.rgbBlue != b.rgbBlue) return false;
    }
    return true;
}

const std::vector<uint8_t>& ColourMatcher::CandidatesOfCell(uint32_t cell) {
    std::vector<uint8_t>& candidates = cells_[cell];
    if (cellReady_[cell]) return candidates;
    const int32_t rLo = int32_t(cell >> (2 * (8 - kCellShift))) * kCellSide;
    const int32_t gLo = int32_t((cell >> (8 - kCellShift)) & (kCellsPerAxis - 1)) * kCellSide;
    const int32_t bLo = int32_t(cell & (kCellsPerAxis - 1)) * kCellSide;
    const int32_t rHi = rLo + kCellSide - 1, gHi = gLo + kCellSide - 1, bHi = bLo + kCellSide - 1;
    // No colour of the cell is farther from its nearest entry than the
    // smallest worst-case distance of any entry; entries whose best case is
    // beyond that can never win (ties included, so the lowest index stays).
    int32_t bound = INT32_MAX;
    for (const RGBQUAD& e : entries_) {
        bound = std::min(bound, Square(AxisMax(e.rgbRed, rLo, rHi)) +
                                    Square(AxisMax(e.rgbGreen, gLo, gHi)) +
                                    Square(AxisMax(e.rgbBlue, bLo, bHi)));
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        const RGBQUAD& e = entries_[i];
        const int32_t nearest = Square(AxisMin(e.rgbRed, rLo, rHi)) +
                                Square(AxisMin(e.rgbGreen, gLo, gHi)) +
                                Square(AxisMin(e.rgbBlue, bLo, bHi));
        if (nearest <= bound) candidates.push_back(uint8_t(i));
    }
    cellReady_[cell] = true;
    return candidates;
}

uint8_t ColourMatcher::Search(uint32_t rgb, uint32_t key) {
    const int32_t r = int32_t(rgb >> 16) & 0xFF, g = int32_t(rgb >> 8) & 0xFF, b = int32_t(rgb) & 0xFF;
    const uint32_t cell = (uint32_t(r >> kCellShift) << (2 * (8 - kCellShift))) |
                          (uint32_t(g >> kCellShift) << (8 - kCellShift)) | uint32_t(b >> kCellShift);
    uint8_t best = 0;
    int32_t bestDistance = INT32_MAX;
    for (uint8_t i : CandidatesOfCell(cell)) {  // ascending, so ties keep the lower index
        const int32_t d = DistanceSquared(entries_[i], r, g, b);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    answers_[key] = uint16_t(best + 1);
    return best;
}

uint8_t ColourMatcher::Nearest(uint32_t rgb) {
    rgb &= 0xFFFFFF;
    const uint32_t key = KeyOf(rgb);
    const uint16_t known = answers_[key];
    return known != 0 ? uint8_t(known - 1) : Search(rgb, key);
}

void ColourMatcher::MapRow(const uint32_t* pixels, int32_t count, uint8_t* indices) {
    uint32_t lastColour = ~0u;
    uint8_t lastIndex = 0;
    for (int32_t x = 0; x < count; ++x) {
        const uint32_t rgb = pixels[x] & 0xFFFFFF;
        if (rgb != lastColour) {
            lastColour = rgb;
            const uint32_t key = KeyOf(rgb);
            const uint16_t known = answers_[key];
            lastIndex = known != 0 ? uint8_t(known - 1) : Search(rgb, key);
        }
        indices[x] = lastIndex;
    }
}

std::shared_ptr<ColourMatcher> MatcherFor(const RGBQUAD* entries, uint32_t count) {
    static std::vector<std::shared_ptr<ColourMatcher>> recent;  // most recent first
    for (size_t i = 0; i < recent.size(); ++i) {
        if (recent[i]->Matches(entries, count)) {
            std::rotate(recent.begin(), recent.begin() + i, recent.begin() + i + 1);
            return recent.front();
        }
    }
    if (recent.size() == kKeptMatchers) recent.pop_back();
    recent.insert(recent.begin(), std::make_shared<ColourMatcher>(entries, count));
    return recent.front();
}

}  // namespace sw::gdi::detail
