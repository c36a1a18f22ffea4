#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <latch>
#include <thread>
#include <vector>

#include "platform/gdi/PixelStore.h"
#include "platform/gdi/PixelStoreSeam.h"

namespace {

using sw::gdi::KeptPixelStores;
using sw::gdi::NewPixelStore;
using sw::gdi::PixelStore;

constexpr size_t kFrameBytes = 640 * 480 * 3;
constexpr size_t kKiB = size_t(1) << 10;
constexpr size_t kMiB = size_t(1) << 20;

// Every test starts from a store that keeps nothing: the store is the
// process's, and other tests of this program free blocks into it too.
class PixelStoreTest : public ::testing::Test {
protected:
    void SetUp() override { sw::gdi::DropKeptPixelStores(); }
    void TearDown() override { sw::gdi::DropKeptPixelStores(); }

    // Blocks of the sizes, all held at once and then freed in order.
    static void FreeInOrder(const std::vector<size_t>& sizes) {
        std::vector<PixelStore> held;
        for (size_t bytes : sizes) {
            held.push_back(NewPixelStore(bytes));
            ASSERT_TRUE(held.back()) << bytes;
        }
        for (PixelStore& block : held) block.reset();
    }

    // Whether a block of `bytes` comes from the store: taking a kept one
    // leaves one fewer kept while it is held (freed again, it is kept again,
    // as the newest).
    static bool Kept(size_t bytes) {
        const size_t before = KeptPixelStores().count;
        const PixelStore block = NewPixelStore(bytes);
        return KeptPixelStores().count + 1 == before;
    }
};

// A freed frame block is handed out again for the same size only, and a
// zeroed one is zero even when it comes back dirty.
TEST_F(PixelStoreTest, FreedFrameBlocksComeBackForTheirOwnSizeAndZeroedWhenAsked) {
    auto first = NewPixelStore(kFrameBytes);
    ASSERT_TRUE(first);
    std::memset(first.get(), 0xAB, kFrameBytes);
    const uint8_t* const kept = first.get();
    first.reset();

    const auto otherSize = NewPixelStore(kFrameBytes + 4);
    ASSERT_TRUE(otherSize);
    EXPECT_NE(otherSize.get(), kept);

    auto again = NewPixelStore(kFrameBytes);
    EXPECT_EQ(again.get(), kept);
    again.reset();

    const auto zeroed = NewPixelStore(kFrameBytes, true);
    ASSERT_TRUE(zeroed);
    EXPECT_TRUE(std::all_of(zeroed.get(), zeroed.get() + kFrameBytes, [](uint8_t b) { return b == 0; }));
}

// Vector code reads past a row's end, and the top row of a bottom-up
// picture ends where its block does: every block, new or kept, small or
// frame-sized, has room past its bytes (the sanitizer build sees a block
// without it; a plain build may only break at the free).
TEST_F(PixelStoreTest, EveryBlockHasTailRoomForReadsPastItsLastRow) {
    for (const size_t bytes : {size_t(1), size_t(100), 64 * kKiB, kFrameBytes, kFrameBytes + 1}) {
        for (int round = 0; round < 2; ++round) {  // the second time a kept block serves
            auto block = NewPixelStore(bytes);
            ASSERT_TRUE(block) << bytes;
            std::memset(block.get() + bytes, 0xCD, sw::gdi::kPixelTailRoom);
        }
    }
}

// Of two kept blocks of one size the one freed last comes back first: it is
// the one most likely still in the processor's caches.
TEST_F(PixelStoreTest, TheBlockFreedLastComesBackFirst) {
    auto older = NewPixelStore(kFrameBytes), newer = NewPixelStore(kFrameBytes);
    const uint8_t* const newest = newer.get();
    older.reset();
    newer.reset();
    EXPECT_EQ(NewPixelStore(kFrameBytes).get(), newest);
}

struct BoundCase {
    const char* what;
    std::vector<size_t> freed;  // in this order
    size_t keptCount;
    size_t keptBytes;
    std::vector<size_t> dropped;  // sizes no longer kept
    std::vector<size_t> stillKept;
};

std::vector<size_t> Sizes(size_t first, size_t step, int count) {
    std::vector<size_t> sizes;
    for (int i = 0; i < count; ++i) sizes.push_back(first + step * size_t(i));
    return sizes;
}

size_t Sum(const std::vector<size_t>& sizes) {
    size_t sum = 0;
    for (size_t bytes : sizes) sum += bytes;
    return sum;
}

const std::vector<size_t> kTenBlocks = Sizes(64 * kKiB, 4 * kKiB, 10);

const BoundCase kBoundCases[] = {
    {"a block under 64 KiB is left to the allocator", {64 * kKiB - 1, 64 * kKiB}, 1, 64 * kKiB,
     {64 * kKiB - 1}, {64 * kKiB}},
    {"at most eight blocks: the two oldest of ten go", kTenBlocks, 8,
     Sum(kTenBlocks) - kTenBlocks[0] - kTenBlocks[1], {kTenBlocks[0], kTenBlocks[1]},
     {kTenBlocks[2], kTenBlocks[9]}},
    {"at most 96 MiB: the oldest of three 40 MiB blocks goes",
     {40 * kMiB, 40 * kMiB + 4, 40 * kMiB + 8}, 2, 80 * kMiB + 12, {40 * kMiB},
     {40 * kMiB + 4, 40 * kMiB + 8}},
    {"96 MiB exactly is kept", {32 * kMiB, 64 * kMiB}, 2, 96 * kMiB, {}, {32 * kMiB, 64 * kMiB}},
    {"a block over 96 MiB is not kept and keeps the others", {kFrameBytes, 96 * kMiB + 1}, 1,
     kFrameBytes, {96 * kMiB + 1}, {kFrameBytes}},
};

TEST_F(PixelStoreTest, KeepsAtMostEightBlocksAnd96MiBDroppingTheOldestFirst) {
    for (const BoundCase& c : kBoundCases) {
        SCOPED_TRACE(c.what);
        sw::gdi::DropKeptPixelStores();
        FreeInOrder(c.freed);
        EXPECT_EQ(KeptPixelStores().count, c.keptCount);
        EXPECT_EQ(KeptPixelStores().bytes, c.keptBytes);
        // The kept ones first: a dropped size asked for is new memory, which
        // is kept when freed and may push out an older block.
        for (size_t bytes : c.stillKept) EXPECT_TRUE(Kept(bytes)) << bytes << " bytes";
        for (size_t bytes : c.dropped) EXPECT_FALSE(Kept(bytes)) << bytes << " bytes";
    }
}

// A shortage of memory: an empty block, not an exception; a kept block of
// the size is still handed out, and memory comes again once it is over.
TEST_F(PixelStoreTest, WhenMemoryCannotBeHadTheBlockIsEmptyButKeptOnesStillServe) {
    FreeInOrder({kFrameBytes});
    {
        const sw::gdi::PixelStoreShortage shortage(kFrameBytes);
        EXPECT_FALSE(NewPixelStore(kFrameBytes + 4));
        EXPECT_FALSE(NewPixelStore(kFrameBytes + 4, true));
        EXPECT_TRUE(NewPixelStore(kFrameBytes - 4));
        EXPECT_TRUE(NewPixelStore(kFrameBytes));
    }
    EXPECT_TRUE(NewPixelStore(kFrameBytes + 4));
}

// Threads take and free blocks of a few sizes at once, as the loader and the
// writer do, many times over: no block is ever handed to two holders at a
// time (each thread marks its block's first, middle and last bytes with its
// own mark and finds them unchanged before freeing it), and the bounds hold
// afterwards. Run under the sanitizer build, a race on the kept list shows
// as a report.
TEST_F(PixelStoreTest, ThreadsTakingAndFreeingNeverShareABlock) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 500000;
    const size_t sizes[] = {64 * kKiB, 68 * kKiB, 96 * kKiB};
    std::vector<int> damaged(kThreads, 0);
    std::latch start(kThreads);  // all at once, not one after the other
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            const uint8_t mark = uint8_t(0x11 * (t + 1));
            for (int round = 0; round < kRounds; ++round) {
                const size_t bytes = sizes[size_t(round + t) % std::size(sizes)];
                PixelStore block = NewPixelStore(bytes);
                if (!block) {
                    ++damaged[size_t(t)];
                    continue;
                }
                uint8_t* const marked[] = {block.get(), block.get() + bytes / 2, block.get() + bytes - 1};
                for (uint8_t* at : marked) *at = mark;
                for (const uint8_t* at : marked) {
                    if (*at != mark) ++damaged[size_t(t)];
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(damaged[size_t(t)], 0) << "thread " << t;
    EXPECT_LE(KeptPixelStores().count, 8u);
    EXPECT_LE(KeptPixelStores().bytes, 96 * kMiB);
    EXPECT_GT(KeptPixelStores().count, 0u);
}

}  // namespace
