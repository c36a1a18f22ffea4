/*
 * Checks BitBlt and StretchBlt by drawing between small in-memory canvases and comparing the
 * result pixel by pixel. Number gives source pixels a colour that tells their position, so a wrong
 * pixel shows where it was taken from. The cases cover raster operations, clipping, overlap,
 * scaling, mirroring and averaging, and a device context for the screen. The expected pixels are
 * worked out in the tests from plain coordinate rules, apart from the drawing code, except where
 * halftone enlarging is compared with a nearest-pixel stretch.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GdiTestSupport.h"
#include "platform/gdi/Gdi.h"

namespace sw::gdi::test {
namespace {

// A canvas whose pixel (x, y) has a colour unique to its position.
void Number(Canvas& canvas, uint8_t base) {
    // Red carries the column and green the row. Both wrap at 256, so the colours stay unique up to
    // 256 pixels a side, whatever the base.
    for (int32_t y = 0; y < canvas.height; ++y)
        for (int32_t x = 0; x < canvas.width; ++x)
            canvas.pixels[size_t(y * canvas.width + x)] = Bgrx(uint8_t(base + x), uint8_t(base + y), 77);
}

TEST(Blit, EveryRasterOperation) {
    // The bits of s and d overlap in part, so the operations give different results: in red, 0xF0
    // & ~0xCC is 0x30 while 0xF0 ^ 0xCC is 0x3C.
    const uint32_t s = Bgrx(0xF0, 0x3C, 0x55), d = Bgrx(0xCC, 0x0F, 0xA0);
    const struct {
        uint32_t rop;
        std::function<uint32_t(uint32_t, uint32_t)> expected;
    } cases[] = {
        {SRCCOPY, [](uint32_t s, uint32_t) { return s; }},
        {SRCPAINT, [](uint32_t s, uint32_t d) { return s | d; }},
        {SRCAND, [](uint32_t s, uint32_t d) { return s & d; }},
        {SRCINVERT, [](uint32_t s, uint32_t d) { return s ^ d; }},
        {SRCERASE, [](uint32_t s, uint32_t d) { return s & ~d; }},
        {NOTSRCCOPY, [](uint32_t s, uint32_t) { return ~s; }},
        {NOTSRCERASE, [](uint32_t s, uint32_t d) { return ~(s | d); }},
        {DSTINVERT, [](uint32_t, uint32_t d) { return ~d; }},
        {BLACKNESS, [](uint32_t, uint32_t) { return 0u; }},
        {WHITENESS, [](uint32_t, uint32_t) { return 0xFFFFFFu; }},
    };
    Canvas source(2, 1, s);
    for (const auto& c : cases) {
        // One column wider than the source: the copy lands on columns 1 and 2, and column 0 must
        // keep d.
        Canvas target(3, 1, d);
        EXPECT_TRUE(BitBlt(target.dc, 1, 0, 2, 1, source.dc, 0, 0, c.rop)) << std::hex << c.rop;
        EXPECT_EQ(target.At(0, 0), d) << std::hex << c.rop;
        // The result's top byte must be 0xFF whatever the operation does to it. BLACKNESS, for
        // one, has to give 0xFF000000 and not 0.
        EXPECT_EQ(target.At(1, 0), 0xFF000000u | c.expected(s, d)) << std::hex << c.rop;
        EXPECT_EQ(target.At(2, 0), 0xFF000000u | c.expected(s, d)) << std::hex << c.rop;
    }
    Canvas target(1, 1);
    EXPECT_FALSE(BitBlt(target.dc, 0, 0, 1, 1, source.dc, 0, 0, 0x00BB0226)) << "unknown raster operation";
    EXPECT_TRUE(BitBlt(target.dc, 0, 0, 1, 1, HDC{}, 0, 0, WHITENESS)) << "no source needed";
}

// Rectangles that hang over an edge of either bitmap, miss it or have no area still count as
// success. A negative width copies nothing here, unlike in StretchBlt, where it mirrors.
TEST(Blit, ClipsAtEveryEdge) {
    const struct {
        int32_t x, y, w, h, srcX, srcY;
    } cases[] = {
        {0, 0, 4, 4, 0, 0},     {1, 1, 4, 4, 0, 0},    {-2, -1, 4, 4, 0, 0},  {0, 0, 4, 4, -1, -3},
        {2, 3, 100, 100, 1, 0}, {-5, -5, 3, 3, 0, 0},  {0, 0, 9, 9, 3, 3},    {4, 4, 2, 2, 0, 0},
        {0, 0, 0, 3, 0, 0},     {0, 0, -3, 3, 0, 0},   {1, 0, 3, 2, 2, 2},    {-1, 2, 7, 1, -1, 0},
    };
    for (const auto& c : cases) {
        Canvas source(4, 4), target(5, 5, Bgrx(1, 1, 1));
        Number(source, 100);
        EXPECT_TRUE(BitBlt(target.dc, c.x, c.y, c.w, c.h, source.dc, c.srcX, c.srcY, SRCCOPY));
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 5; ++x) {
                // Walks back from a target pixel to its source pixel. For the case at -2,-1,
                // target 0,0 is pixel 2,1 of the rectangle and takes source 2,1. With source
                // corner -1,-3, target 0,0 would need source -1,-3 and so stays as it was.
                const int32_t i = x - c.x, j = y - c.y, sx = c.srcX + i, sy = c.srcY + j;
                const bool copied = i >= 0 && i < c.w && j >= 0 && j < c.h && sx >= 0 && sx < 4 && sy >= 0 && sy < 4;
                EXPECT_EQ(target.At(x, y), copied ? source.At(sx, sy) : Bgrx(1, 1, 1))
                    << "case " << c.x << "," << c.y << " " << c.w << "x" << c.h << " from " << c.srcX << ","
                    << c.srcY << " at pixel " << x << "," << y;
            }
    }
}

// The rectangle moves one pixel right and down onto itself. Pixel 2,2 must get the old 1,1, which
// a plain top-down copy would already have overwritten with the old 0,0.
TEST(Blit, OverlappingCopyWithinOneBitmap) {
    Canvas canvas(4, 3);
    Number(canvas, 10);
    const std::vector<uint32_t> before = canvas.pixels;
    EXPECT_TRUE(BitBlt(canvas.dc, 1, 1, 3, 2, canvas.dc, 0, 0, SRCCOPY));
    for (int32_t y = 1; y < 3; ++y)
        for (int32_t x = 1; x < 4; ++x) EXPECT_EQ(canvas.At(x, y), before[size_t((y - 1) * 4 + x - 1)]);
    // Column 0 lies outside the destination and keeps its value; before[4] is pixel 0,1.
    EXPECT_EQ(canvas.At(0, 1), before[4]);
}

// Sampling goes by pixel centres. Halving 4 to 2, the centre of destination pixel 0 falls at 0.5 *
// 2 = 1, so it takes source pixel 1, not 0.
TEST(Blit, StretchTakesTheNearestPixel) {
    Canvas source(4, 4);
    Number(source, 50);
    const struct {
        int32_t w, h, srcW, srcH;
        std::function<std::pair<int, int>(int, int)> from;  // destination -> source pixel
    } cases[] = {
        {8, 8, 4, 4, [](int x, int y) { return std::pair{x / 2, y / 2}; }},
        {2, 2, 4, 4, [](int x, int y) { return std::pair{2 * x + 1, 2 * y + 1}; }},
        {4, 2, 4, 4, [](int x, int y) { return std::pair{x, 2 * y + 1}; }},
        {-4, 4, 4, 4, [](int x, int y) { return std::pair{3 - x, y}; }},    // mirrored across
        {4, 4, 4, -4, [](int x, int y) { return std::pair{x, 3 - y}; }},    // mirrored down
    };
    for (const auto& c : cases) {
        const int32_t w = std::abs(c.w), h = std::abs(c.h);
        Canvas target(w, h);
        // A negative size runs left/up from the given corner.
        const int32_t x = c.w < 0 ? w : 0, srcY = c.srcH < 0 ? 4 : 0;
        // For the width of -4 the corner is x = 4, so columns 3 down to 0 are filled and column 0
        // shows source column 3. The source height of -4 starts at row 4 in the same way, and row
        // 0 shows source row 3.
        EXPECT_TRUE(StretchBlt(target.dc, x, 0, c.w, c.h, source.dc, 0, srcY, c.srcW, c.srcH, SRCCOPY));
        for (int32_t y = 0; y < h; ++y)
            for (int32_t xx = 0; xx < w; ++xx) {
                const auto [sx, sy] = c.from(xx, y);
                EXPECT_EQ(target.At(xx, y), source.At(sx, sy)) << c.w << "x" << c.h << " at " << xx << "," << y;
            }
    }
}

TEST(Blit, StretchClipsAgainstBothBitmaps) {
    Canvas source(2, 2), target(6, 6, Bgrx(1, 1, 1));
    Number(source, 20);
    // Twice the size, half of it off the left edge; the source runs past its bitmap.
    EXPECT_TRUE(StretchBlt(target.dc, -2, 0, 8, 8, source.dc, 0, 0, 4, 4, SRCCOPY));
    // Destination column 0 is column 2 of the doubled picture: source column 1.
    EXPECT_EQ(target.At(0, 0), source.At(1, 0));
    // Row 1 of the doubled picture still belongs to source row 0; row 2 is the first from source
    // row 1.
    EXPECT_EQ(target.At(1, 1), source.At(1, 0));
    EXPECT_EQ(target.At(0, 2), source.At(1, 1));
    // Target column 2 is column 4 of the doubled picture, thus source column 2, one past the two
    // columns there are.
    EXPECT_EQ(target.At(2, 2), Bgrx(1, 1, 1)) << "its source pixel lies outside the source";
    // An empty source rectangle is a success that has nothing to draw.
    EXPECT_TRUE(StretchBlt(target.dc, 0, 0, 3, 3, source.dc, 0, 0, 0, 2, SRCCOPY));
    // Scaling by this width involves products past 32 bits, such as INT32_MAX * 2, and the target
    // clips nearly all of it away.
    EXPECT_TRUE(StretchBlt(target.dc, 0, 0, INT32_MAX, 3, source.dc, 0, 0, 2, 2, SRCCOPY));
}

TEST(Blit, HalftoneAveragesWhatEachPixelCovers) {
    Canvas source(4, 2);
    // Left 2x2 block: two black, two white; right block: shades of red.
    source.pixels = {Bgrx(0, 0, 0),       Bgrx(255, 255, 255), Bgrx(100, 0, 0), Bgrx(101, 0, 0),
                     Bgrx(255, 255, 255), Bgrx(0, 0, 0),       Bgrx(102, 0, 0), Bgrx(104, 0, 0)};
    Canvas target(2, 1);
    SetStretchBltMode(target.dc, HALFTONE);
    ASSERT_TRUE(StretchBlt(target.dc, 0, 0, 2, 1, source.dc, 0, 0, 4, 2, SRCCOPY));
    EXPECT_EQ(target.At(0, 0), Bgrx(128, 128, 128));  // 510 / 4 rounds to 128
    EXPECT_EQ(target.At(1, 0), Bgrx(102, 0, 0));      // 407 / 4 rounds to 102

    // Enlarging covers one source pixel each: the same as the nearest pixel.
    Canvas big(8, 4), nearest(8, 4);
    // The nearest canvas keeps its default mode, so the two stretches differ in mode alone.
    SetStretchBltMode(big.dc, HALFTONE);
    StretchBlt(big.dc, 0, 0, 8, 4, source.dc, 0, 0, 4, 2, SRCCOPY);
    StretchBlt(nearest.dc, 0, 0, 8, 4, source.dc, 0, 0, 4, 2, SRCCOPY);
    EXPECT_EQ(big.pixels, nearest.pixels);

    // Mirrored, the blocks swap places.
    ASSERT_TRUE(StretchBlt(target.dc, 2, 0, -2, 1, source.dc, 0, 0, 4, 2, SRCCOPY));
    EXPECT_EQ(target.At(0, 0), Bgrx(102, 0, 0));
}

TEST(Blit, StretchModeBelongsToTheDestination) {
    const HDC dc = CreateCompatibleDC(HDC{});
    EXPECT_EQ(GetStretchBltMode(dc), COLORONCOLOR);
    EXPECT_EQ(SetStretchBltMode(dc, HALFTONE), COLORONCOLOR);
    EXPECT_EQ(GetStretchBltMode(dc), HALFTONE);
    // An unknown mode is answered with 0, and the mode set before stays in force.
    EXPECT_EQ(SetStretchBltMode(dc, 9), 0);
    EXPECT_EQ(GetStretchBltMode(dc), HALFTONE);
    DeleteDC(dc);
}

// Calls that involve the screen report success, so callers need no special case, yet a canvas that
// copies from it keeps its pixels.
TEST(Blit, ScreenAsTargetOrSourceDrawsNothing) {
    const HDC screen = CreateDC("DISPLAY");
    Canvas canvas(2, 2, Bgrx(3, 3, 3));
    EXPECT_TRUE(BitBlt(screen, 0, 0, 2, 2, canvas.dc, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(canvas.dc, 0, 0, 2, 2, screen, 0, 0, SRCCOPY));
    EXPECT_EQ(canvas.At(1, 1), Bgrx(3, 3, 3));
    DeleteDC(screen);
}

}  // namespace
}  // namespace sw::gdi::test
