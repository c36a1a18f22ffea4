#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/gdi/PixelStore.h"

namespace {

using sw::gdi::NewPixelStore;

constexpr size_t kFrameBytes = 640 * 480 * 3;

// A freed frame block is handed out again for the same size only, and a
// zeroed one is zero even when it comes back dirty.
TEST(PixelStore, FreedFrameBlocksComeBackForTheirOwnSizeAndZeroedWhenAsked) {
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

}  // namespace
