/*
 * Exercises the handle rules of the GDI layer: which handles a call accepts, when a bitmap may be
 * selected or deleted, which sizes are refused, and how a DC over caller memory behaves. The tests
 * make their objects through the API and judge it by return values, object descriptions and
 * pixels. Selection is the state that ties the calls together: a bitmap held by one DC can neither
 * enter another nor be deleted until it is displaced or its DC goes.
 */
#include <gtest/gtest.h>

#include "GdiTestSupport.h"
#include "platform/gdi/Gdi.h"

namespace sw::gdi::test {
namespace {

TEST(Handles, NullStaleAndWrongKindHandlesAreRefused) {
    // Taken before anything is made, so the closing comparison shows that refused calls neither
    // leak nor free an object, whatever else in the process is still alive.
    const size_t before = LiveObjectCount();
    const HDC dc = CreateCompatibleDC(HDC{});
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
    const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    ASSERT_TRUE(dc && bitmap && brush);
    // The bitmap was never selected, so it can go at once; the variable keeps its old value and
    // serves as the stale handle below.
    ASSERT_TRUE(DeleteObject(bitmap));
    const RECT all{0, 0, 4, 4};

    // A stale bitmap, a bitmap handle that names a brush, a DC that names a bitmap.
    EXPECT_FALSE(SelectObject(dc, bitmap));
    EXPECT_FALSE(SelectObject(dc, HGDIOBJ{brush.value}));
    EXPECT_FALSE(DeleteObject(bitmap));
    // A null buffer is a valid size query on a live bitmap, so the 0 here comes from the stale
    // handle.
    EXPECT_EQ(GetObject(bitmap, sizeof(BITMAP), nullptr), 0);
    EXPECT_FALSE(BitBlt(HDC{bitmap.value}, 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
    EXPECT_FALSE(FillRect(dc, &all, HBRUSH{bitmap.value}));
    EXPECT_FALSE(DeleteDC(HDC{brush.value}));
    EXPECT_FALSE(BitBlt(HDC{}, 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, HDC{}, 0, 0, SRCCOPY));
    EXPECT_EQ(GetStretchBltMode(HDC{}), 0);
    // Failure needs a value of its own because 0 is a valid palette index.
    EXPECT_EQ(GetNearestPaletteIndex(HPALETTE{brush.value}, 0), CLR_INVALID);
    // A handle value beyond any ever made.
    EXPECT_FALSE(DeleteObject(HGDIOBJ{0xFFFFFFF0u}));

    // Still succeeds, which shows that DeleteDC on the brush's value left the brush alone.
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_EQ(LiveObjectCount(), before);
}

TEST(Handles, SelectionFollowsThePlatformRules) {
    const HDC first = CreateCompatibleDC(HDC{});
    const HDC second = CreateCompatibleDC(HDC{});
    const HBITMAP a = CreateCompatibleBitmap(first, 2, 2);
    const HBITMAP b = CreateCompatibleBitmap(first, 3, 3);

    const HGDIOBJ stock = SelectObject(first, a);
    ASSERT_TRUE(stock);
    BITMAP info;
    ASSERT_GT(GetObject(stock, sizeof info, &info), 0);
    EXPECT_EQ(info.bmWidth, 1);  // every DC starts with the 1x1 stock bitmap
    EXPECT_EQ(info.bmHeight, 1);

    EXPECT_FALSE(SelectObject(second, a)) << "a bitmap lives in one DC at a time";
    EXPECT_FALSE(DeleteObject(a)) << "a selected bitmap cannot be deleted";
    EXPECT_EQ(SelectObject(first, b), HGDIOBJ(a));  // returns the displaced bitmap
    EXPECT_TRUE(SelectObject(second, a));           // a is free again
    // Putting the stock bitmap back releases b; without this step the deletion of b below would be
    // refused.
    EXPECT_EQ(SelectObject(first, stock), HGDIOBJ(b));
    EXPECT_FALSE(DeleteObject(stock)) << "the stock bitmap is never deleted";
    EXPECT_TRUE(DeleteObject(b));

    // Deleting a DC frees its bitmap for deletion.
    EXPECT_TRUE(DeleteDC(second));
    EXPECT_TRUE(DeleteObject(a));
    EXPECT_TRUE(DeleteDC(first));
}

TEST(Handles, DisplayDeviceContext) {
    EXPECT_FALSE(CreateDC("PRINTER"));
    EXPECT_FALSE(CreateDC(nullptr));
    const HDC screen = CreateDC("DISPLAY");
    ASSERT_TRUE(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 2, 2);
    ASSERT_TRUE(bitmap);
    BITMAP info;
    ASSERT_EQ(GetObject(bitmap, sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmBitsPixel, 32);
    // Two pixels of 32 bits make 8 bytes a row.
    EXPECT_EQ(info.bmWidthBytes, 8);
    EXPECT_FALSE(SelectObject(screen, bitmap)) << "the screen DC is not a memory DC";
    const HDC memory = CreateCompatibleDC(screen);
    EXPECT_TRUE(memory);
    // The screen DC goes first: the memory DC and the bitmap made from it must outlive it.
    EXPECT_TRUE(DeleteDC(screen));
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(Handles, BitmapSizesOverTheCapGiveNull) {
    const HDC dc = CreateCompatibleDC(HDC{});
    // The last entry is 32768 x 8193, one row more than 32768 x 8192 = 268435456 pixels. The
    // product 65535 x 65535 does not fit a signed 32-bit integer.
    const struct {
        int32_t width, height;
    } sizes[] = {{0, 5}, {5, 0}, {-1, 5}, {kMaxBitmapSide + 1, 1}, {1, kMaxBitmapSide + 1}, {65535, 65535},
                  {1 << 15, (1 << 13) + 1}};  // one row over the pixel cap
    for (const auto& s : sizes) EXPECT_FALSE(CreateCompatibleBitmap(dc, s.width, s.height)) << s.width << "x" << s.height;
    // A side of exactly the limit is still accepted.
    const HBITMAP tall = CreateCompatibleBitmap(dc, 1, kMaxBitmapSide);
    EXPECT_TRUE(tall);
    DeleteObject(tall);
    DeleteDC(dc);
}

TEST(Handles, GetObjectCopiesAtMostWhatIsAsked) {
    const HBITMAP bitmap = CreateCompatibleBitmap(HDC{}, 9, 4);
    EXPECT_EQ(GetObject(bitmap, 0, nullptr), int(sizeof(BITMAP)));
    // Eight bytes cover the first two slots, with the width in the second; the third keeps its -1
    // if nothing is written past the size asked.
    int32_t firstTwo[3] = {-1, -1, -1};
    EXPECT_EQ(GetObject(bitmap, 8, firstTwo), 8);
    EXPECT_EQ(firstTwo[1], 9);
    EXPECT_EQ(firstTwo[2], -1);
    EXPECT_EQ(GetObject(CreateSolidBrush(0), sizeof firstTwo, firstTwo), 0);
    DeleteObject(bitmap);
}

TEST(Handles, SurfaceDCDrawsIntoCallerMemory) {
    Canvas canvas(3, 2, Bgrx(9, 9, 9));
    ASSERT_TRUE(canvas.dc);
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Right and bottom are exclusive, so this covers the single pixel (1, 1).
    const RECT cell{1, 1, 2, 2};
    EXPECT_TRUE(FillRect(canvas.dc, &cell, red));
    EXPECT_EQ(canvas.At(1, 1), Bgrx(255, 0, 0));
    EXPECT_EQ(canvas.At(0, 0), Bgrx(9, 9, 9));
    DeleteObject(red);

    // Its own bitmap can be swapped out and back, but never deleted or lent.
    const HBITMAP other = CreateCompatibleBitmap(HDC{}, 1, 1);
    const HGDIOBJ own = SelectObject(canvas.dc, other);
    // At this point no DC has it selected, so the refusal comes from its tie to the canvas.
    EXPECT_FALSE(DeleteObject(own));
    const HDC elsewhere = CreateCompatibleDC(HDC{});
    EXPECT_FALSE(SelectObject(elsewhere, own));
    // Must come before other is deleted, since this displaces it from the canvas.
    EXPECT_EQ(SelectObject(canvas.dc, own), HGDIOBJ(other));
    DeleteDC(elsewhere);
    DeleteObject(other);

    uint32_t word = 0;
    EXPECT_FALSE(CreateSurfaceDC(nullptr, 1, 1, 4));
    EXPECT_FALSE(CreateSurfaceDC(reinterpret_cast<uint8_t*>(&word), 2, 1, 4)) << "stride shorter than a row";
    EXPECT_FALSE(CreateSurfaceDC(reinterpret_cast<uint8_t*>(&word), 0, 1, 4));
    // Three words have room for both layouts tried below, 5 and 10 bytes from the start at most.
    uint32_t words[3] = {};
    EXPECT_FALSE(CreateSurfaceDC(reinterpret_cast<uint8_t*>(words) + 1, 1, 1, 4)) << "misaligned";
    EXPECT_FALSE(CreateSurfaceDC(reinterpret_cast<uint8_t*>(words), 1, 2, 5)) << "stride not whole words";
}

}  // namespace
}  // namespace sw::gdi::test
