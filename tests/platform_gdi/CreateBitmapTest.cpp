/*
 * Tests CreateBitmap, which turns 32-bit top-down pixels into a bitmap. Results are read back
 * through GetObject and PixelsOf, and refusals are checked against the count of live objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GdiTestSupport.h"
#include "platform/gdi/Gdi.h"

namespace sw::gdi::test {
namespace {

TEST(CreateBitmapTest, CopiesTopDownPixelsAndMakesThemOpaque) {
    // The alpha bytes differ (0x00, 0xFF, 0x12), so the test shows that the input alpha is
    // replaced by 0xFF.
    const std::vector<uint32_t> pixels = {0x00102030u, 0xFF405060u, 0x12708090u,
                                          0x00A0B0C0u, 0x00D0E0F0u, 0x00010203u};
    const HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, pixels.data());
    ASSERT_TRUE(bitmap);
    BITMAP info{};
    ASSERT_EQ(GetObject(bitmap, sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    std::vector<uint32_t> expected = pixels;
    for (uint32_t& p : expected) p |= 0xFF000000u;
    EXPECT_EQ(PixelsOf(bitmap), expected);
    EXPECT_TRUE(DeleteObject(bitmap));
}

// The oversized case comes with only four pixels of data, so it must be refused before any row is
// read.
TEST(CreateBitmapTest, RefusesOtherFormsAndSizes) {
    const std::vector<uint32_t> pixels(4, 0);
    const struct {
        int32_t width, height;
        uint32_t planes, bits;
        const void* data;
    } cases[] = {
        {2, 2, 2, 32, pixels.data()}, {2, 2, 1, 24, pixels.data()}, {2, 2, 1, 32, nullptr},
        {0, 2, 1, 32, pixels.data()}, {2, -1, 1, 32, pixels.data()},
        {kMaxBitmapSide + 1, 1, 1, 32, pixels.data()},
    };
    const size_t live = LiveObjectCount();
    for (const auto& c : cases) {
        EXPECT_FALSE(CreateBitmap(c.width, c.height, c.planes, c.bits, c.data))
            << c.width << "x" << c.height << " " << c.planes << "/" << c.bits;
    }
    // A refused call must not leave an object behind.
    EXPECT_EQ(LiveObjectCount(), live);
}

}  // namespace
}  // namespace sw::gdi::test
