#include "platform/vcm/JpegHuffmanTable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace sw::vcm {
namespace {

constexpr int kSymbols = 257;
constexpr int kLongestBefore = 32;  // libjpeg's MAX_CLEN
constexpr int kLongest = 16;

struct Node {
    long count;
    int symbol;
};

// Heap order: the smallest count on top; of equal counts the larger symbol,
// as libjpeg's search for the smallest takes the last one it meets.
bool After(const Node& a, const Node& b) {
    return a.count > b.count || (a.count == b.count && a.symbol < b.symbol);
}

}  // namespace

bool MakeOptimalHuffmanTable(const std::array<long, 257>& counts, JHUFF_TBL& table) {
    std::array<int, kSymbols> length{};
    std::array<int, kSymbols> next{};  // the next symbol of a joined branch, -1 at its end
    next.fill(-1);
    std::vector<Node> heap;
    heap.reserve(kSymbols);
    for (int s = 0; s < kSymbols; ++s) {
        const long count = s == kSymbols - 1 ? 1 : counts[size_t(s)];
        if (count != 0) heap.push_back({count, s});
    }
    std::make_heap(heap.begin(), heap.end(), After);
    while (heap.size() > 1) {
        std::pop_heap(heap.begin(), heap.end(), After);
        const Node first = heap.back();
        heap.pop_back();
        std::pop_heap(heap.begin(), heap.end(), After);
        const Node second = heap.back();
        heap.back() = {first.count + second.count, first.symbol};
        std::push_heap(heap.begin(), heap.end(), After);
        // Every symbol of both branches is one bit longer; the second branch
        // hangs on at the end of the first.
        int s = first.symbol;
        for (++length[size_t(s)]; next[size_t(s)] >= 0; ++length[size_t(s)]) s = next[size_t(s)];
        next[size_t(s)] = second.symbol;
        for (s = second.symbol, ++length[size_t(s)]; next[size_t(s)] >= 0; ++length[size_t(s)])
            s = next[size_t(s)];
    }
    std::array<int, kLongestBefore + 1> bits{};
    for (int s = 0; s < kSymbols; ++s) {
        if (length[size_t(s)] > kLongestBefore) return false;
        if (length[size_t(s)] > 0) ++bits[size_t(length[size_t(s)])];
    }
    // Codes over 16 bits: a pair of the longest moves up under a shorter
    // code's place, which becomes a prefix one bit longer (the standard's way).
    for (int i = kLongestBefore; i > kLongest; --i) {
        while (bits[size_t(i)] > 0) {
            int j = i - 2;
            while (bits[size_t(j)] == 0) --j;
            bits[size_t(i)] -= 2;
            ++bits[size_t(i - 1)];
            bits[size_t(j + 1)] += 2;
            --bits[size_t(j)];
        }
    }
    // The reserved code point leaves with one code of the longest length.
    int longest = kLongest;
    while (longest > 0 && bits[size_t(longest)] == 0) --longest;
    if (longest > 0) --bits[size_t(longest)];
    for (int i = 0; i <= kLongest; ++i) table.bits[i] = UINT8(bits[size_t(i)]);
    // Symbols by their length before the limit, then by value.
    int at = 0;
    for (int i = 1; i <= kLongestBefore; ++i) {
        for (int s = 0; s < kSymbols - 1; ++s) {
            if (length[size_t(s)] == i) table.huffval[at++] = UINT8(s);
        }
    }
    table.sent_table = FALSE;
    return true;
}

}  // namespace sw::vcm
