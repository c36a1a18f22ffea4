#include "platform/gdi/ColourMatch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>

namespace sw::gdi::detail {
namespace {

constexpr int kBlockSide = 8;
constexpr uint32_t kBlocks = 32 * 32 * 32;
constexpr size_t kKeptMatchers = 4;

int32_t Square(int32_t v) { return v * v; }

int32_t DistanceSquared(const RGBQUAD& e, int32_t r, int32_t g, int32_t b) {
    return Square(e.rgbRed - r) + Square(e.rgbGreen - g) + Square(e.rgbBlue - b);
}

// Smallest and largest distance on one axis from `v` to [lo, hi], without
// branches.
int32_t AxisMin(int32_t v, int32_t lo, int32_t hi) { return std::max({lo - v, 0, v - hi}); }
int32_t AxisMax(int32_t v, int32_t lo, int32_t hi) { return std::max(v - lo, hi - v); }

// Corner of a block: lowest red, green and blue.
struct Corner {
    int32_t r, g, b;
    explicit Corner(uint32_t block)
        : r(int32_t(block >> 10) * kBlockSide), g(int32_t((block >> 5) & 31) * kBlockSide),
          b(int32_t(block & 31) * kBlockSide) {}
};

// The entries that can be nearest to some colour of the block, ascending.
// No colour of the block is farther from its nearest entry than the smallest
// worst-case distance of any entry; an entry whose best case is beyond that
// can never win (ties included, so the lowest index stays). The entries'
// channels are in separate arrays so the compiler can measure several
// entries at once.
std::vector<uint8_t> CandidatesOf(const EntryChannels& entries, const Corner& c) {
    const int32_t last = kBlockSide - 1;
    const size_t count = entries.red.size();
    const int32_t* red = entries.red.data();
    const int32_t* green = entries.green.data();
    const int32_t* blue = entries.blue.data();
    int32_t bound = INT32_MAX;
    for (size_t i = 0; i < count; ++i) {
        bound = std::min(bound, Square(AxisMax(red[i], c.r, c.r + last)) +
                                    Square(AxisMax(green[i], c.g, c.g + last)) +
                                    Square(AxisMax(blue[i], c.b, c.b + last)));
    }
    uint8_t within[256];
    for (size_t i = 0; i < count; ++i) {
        const int32_t nearest = Square(AxisMin(red[i], c.r, c.r + last)) +
                                Square(AxisMin(green[i], c.g, c.g + last)) +
                                Square(AxisMin(blue[i], c.b, c.b + last));
        within[i] = nearest <= bound;
    }
    std::vector<uint8_t> candidates;
    for (size_t i = 0; i < count; ++i) {
        if (within[i]) candidates.push_back(uint8_t(i));
    }
    return candidates;
}

// Each component's share of a colour's key: its block (the top 5 bits of
// each component) times 512 plus its place inside the block (the low 3 bits
// of each), so a key is three look-ups and two additions.
struct KeyParts {
    uint32_t red[256], green[256], blue[256];
    constexpr KeyParts() : red(), green(), blue() {
        for (uint32_t v = 0; v < 256; ++v) {
            red[v] = (v >> 3) << 19 | (v & 7) << 6;
            green[v] = (v >> 3) << 14 | (v & 7) << 3;
            blue[v] = (v >> 3) << 9 | (v & 7);
        }
    }
};
constexpr KeyParts kKeyParts;

struct Components {
    uint8_t red, green, blue;
};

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
    : entries_(entries, entries + count), directory_(new std::atomic<uint32_t>[kBlocks]()) {
    for (RGBQUAD& e : entries_) {
        e.rgbReserved = 0;
        channels_.red.push_back(e.rgbRed);
        channels_.green.push_back(e.rgbGreen);
        channels_.blue.push_back(e.rgbBlue);
    }
    answers_.reserve(size_t(kBlocks + 1) * kBlockColours);
    answers_.resize(kBlockColours);
    answersData_ = answers_.data();
}

bool ColourMatcher::Matches(const RGBQUAD* entries, uint32_t count) const {
    if (count != entries_.size()) return false;
    for (uint32_t i = 0; i < count; ++i) {
        const RGBQUAD& a = entries[i];
        const RGBQUAD& b = entries_[i];
        if (a.rgbRed != b.rgbRed || a.rgbGreen != b.rgbGreen || a.rgbBlue != b.rgbBlue) return false;
    }
    return true;
}

// Answers every colour of a block at once: candidate by candidate over the
// block's 512 colours, keeping the first of equal distances. Another thread
// may have answered the block while this one waited for the lock.
uint32_t ColourMatcher::AnswerBlock(uint32_t block) {
    const std::lock_guard lock(answering_);
    std::atomic<uint32_t>& entry = directory_[block];
    if (const uint32_t known = entry.load(std::memory_order_relaxed); known != kUnknown) return known;
    const uint32_t offset = BlockAnswers(block);
    entry.store(offset, std::memory_order_release);
    return offset;
}

uint32_t ColourMatcher::BlockAnswers(uint32_t block) {
    const Corner corner(block);
    const std::vector<uint8_t> candidates = CandidatesOf(channels_, corner);
    if (candidates.size() == 1) return UniformBlock(candidates[0]);

    // Distances and winners side by side in 32-bit lanes, the winner taken
    // without a branch, so the compiler can test several colours at once.
    alignas(16) int32_t bestDistance[kBlockColours];
    alignas(16) int32_t winner[kBlockColours] = {};
    std::fill(std::begin(bestDistance), std::end(bestDistance), INT32_MAX);
    for (uint8_t i : candidates) {
        const RGBQUAD& e = entries_[i];
        int32_t r2[kBlockSide], g2[kBlockSide], b2[kBlockSide];
        for (int k = 0; k < kBlockSide; ++k) {
            r2[k] = Square(e.rgbRed - corner.r - k);
            g2[k] = Square(e.rgbGreen - corner.g - k);
            b2[k] = Square(e.rgbBlue - corner.b - k);
        }
        for (int rg = 0; rg < kBlockSide * kBlockSide; ++rg) {
            const int32_t partial = r2[rg >> 3] + g2[rg & 7];
            int32_t* distances = bestDistance + rg * kBlockSide;
            int32_t* winners = winner + rg * kBlockSide;
            for (int b = 0; b < kBlockSide; ++b) {
                const int32_t d = partial + b2[b];
                const bool closer = d < distances[b];
                distances[b] = closer ? d : distances[b];
                winners[b] = closer ? int32_t(i) : winners[b];
            }
        }
    }
    std::array<uint8_t, kBlockColours> best;
    std::copy(std::begin(winner), std::end(winner), best.begin());
    if (std::all_of(best.begin(), best.end(), [&](uint8_t i) { return i == best[0]; }))
        return UniformBlock(best[0]);
    return Store(best.data());
}

uint32_t ColourMatcher::Store(const uint8_t* answers) {
    const auto offset = uint32_t(answers_.size());
    answers_.insert(answers_.end(), answers, answers + kBlockColours);
    return offset;
}

uint32_t ColourMatcher::UniformBlock(uint8_t index) {
    if (uniform_[index] == kUnknown) {
        std::array<uint8_t, kBlockColours> same;
        same.fill(index);
        uniform_[index] = Store(same.data());
    }
    return uniform_[index];
}

// Every pixel is looked up, even one that repeats the last: the look-up is
// cheaper than the mispredicted branch a repeat test costs on varied rows.
// The tables are read through local pointers, which the index stores cannot
// alias in the compiler's eyes.
template <typename ComponentsOf>
void ColourMatcher::MapPixels(int32_t count, uint8_t* indices, ComponentsOf componentsOf) {
    const std::atomic<uint32_t>* directory = directory_.get();
    const uint8_t* answers = answersData_;
    for (int32_t x = 0; x < count; ++x) {
        const auto [red, green, blue] = componentsOf(x);
        const uint32_t key = kKeyParts.red[red] + kKeyParts.green[green] + kKeyParts.blue[blue];
        uint32_t offset = directory[key >> 9].load(std::memory_order_acquire);
        if (offset == kUnknown) offset = AnswerBlock(key >> 9);
        indices[x] = answers[offset + (key & 0x1FF)];
    }
}

void ColourMatcher::MapRow(const uint32_t* pixels, int32_t count, uint8_t* indices) {
    MapPixels(count, indices, [pixels](int32_t x) {
        const uint32_t p = pixels[x];
        return Components{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
    });
}

void ColourMatcher::MapPackedRow(const uint8_t* pixels, int32_t count, uint8_t* indices) {
    MapPixels(count, indices, [pixels](int32_t x) {
        const uint8_t* p = pixels + 3 * x;
        return Components{p[2], p[1], p[0]};
    });
}

uint8_t ColourMatcher::Nearest(uint32_t rgb) {
    uint8_t index = 0;
    MapRow(&rgb, 1, &index);  // the same layout as a BGRX pixel
    return index;
}

std::shared_ptr<ColourMatcher> MatcherFor(const RGBQUAD* entries, uint32_t count) {
    static std::mutex guard;
    static std::vector<std::shared_ptr<ColourMatcher>> recent;  // most recent first
    const std::lock_guard lock(guard);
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
