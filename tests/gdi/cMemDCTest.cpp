/*
 * Checks cMemDC, a memory context that a cBmp is selected into, then filled or painted onto
 * another context. The order of calls is Create, SelectObject, then Fill or PaintPicture; without
 * a selected bitmap the last two raise an error. NumberedBitmap supplies pixels that tell their
 * own position, and Target supplies memory the tests can read directly after painting. The later
 * tests follow ownership: which bitmap is selected, who keeps it alive and what Dispose gives
 * back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "gdi/cMemDC.h"
#include "platform/runtime/Error.h"

namespace sw {
namespace {

using namespace gdi;

// Packs a colour the way a 32-bit pixel is read as a number: red in bits 16 to 23, blue lowest,
// and a top byte of 0xFF.
constexpr uint32_t Bgrx(uint8_t r, uint8_t g, uint8_t b) {
    return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

// Caller-owned target memory with a DC over it.
struct Target {
    int32_t width, height;
    std::vector<uint32_t> pixels;
    // Must stay declared after pixels: members are initialised in order of declaration, and the
    // context is made over the vector's memory. The destructor body deletes it before the vector
    // goes.
    HDC dc;
    Target(int32_t w, int32_t h)
        : width(w), height(h), pixels(size_t(w) * size_t(h), Bgrx(1, 2, 3)),
          dc(CreateSurfaceDC(reinterpret_cast<uint8_t*>(pixels.data()), w, h, w * 4)) {}
    ~Target() { DeleteDC(dc); }
    uint32_t At(int32_t x, int32_t y) const { return pixels[size_t(y * width + x)]; }
};

// A cBmp of w x h whose pixel (x, y) is (10x, 10y, 99).
std::shared_ptr<cBmp> NumberedBitmap(int32_t w, int32_t h) {
    auto bmp = std::make_shared<cBmp>();
    bmp->Create(w, h);
    Target picture(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) picture.pixels[size_t(y * w + x)] = Bgrx(uint8_t(10 * x), uint8_t(10 * y), 99);
    const HDC dc = CreateCompatibleDC(HDC{});
    const HGDIOBJ previous = SelectObject(dc, bmp->hBmp());
    BitBlt(dc, 0, 0, w, h, picture.dc, 0, 0, SRCCOPY);
    // The bitmap has to leave this context before it is returned, because a bitmap can be selected
    // into only one context at a time and the tests select it again.
    SelectObject(dc, previous);
    DeleteDC(dc);
    return bmp;
}

// Runs the call and expects the error for a missing selection, with number, source and text all
// compared. A call that returns normally counts as a failure.
void ExpectNoSelectionError(const std::function<void()>& call) {
    try {
        call();
        ADD_FAILURE() << "no error raised";
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), 7);
        EXPECT_EQ(e.Source(), SourceOf("cMemDC"));
        EXPECT_EQ(e.Description(), "Cannot fill DC as no bitmap is selected.");
    }
}

TEST(cMemDC, FillAndPaintNeedASelectedBitmap) {
    cMemDC memDC;
    memDC.Create();
    ASSERT_TRUE(memDC.hdc());
    Target target(2, 2);
    ExpectNoSelectionError([&] { memDC.Fill(0); });
    ExpectNoSelectionError([&] { memDC.PaintPicture(target.dc); });
    memDC.SelectObject(NumberedBitmap(2, 2));
    // Unselecting brings back the state before the first selection, and giving an explicit size
    // does not get round the check.
    memDC.UnselectObject();
    ExpectNoSelectionError([&] { memDC.PaintPicture(target.dc, 0, 0, 1, 1); });
    EXPECT_EQ(target.At(0, 0), Bgrx(1, 2, 3)) << "nothing drawn";
}

TEST(cMemDC, PaintPictureDefaultsCopyTheWholeBitmap) {
    cMemDC memDC;
    memDC.Create();
    const auto bmp = NumberedBitmap(3, 2);
    memDC.SelectObject(bmp);
    // A negative width or height stands for the bitmap's own, whatever the negative number. The
    // target is one pixel larger each way, so its last column and row must keep their first
    // colour.
    for (int32_t negative : {-1, -5}) {
        Target target(4, 3);
        memDC.PaintPicture(target.dc, 0, 0, negative, negative, 0, 0, negative, negative);
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < 4; ++x)
                EXPECT_EQ(target.At(x, y), x < 3 && y < 2 ? Bgrx(uint8_t(10 * x), uint8_t(10 * y), 99) : Bgrx(1, 2, 3));
    }
    Target onlyTarget(3, 2);
    memDC.PaintPicture(onlyTarget.dc);
    EXPECT_EQ(onlyTarget.At(2, 1), Bgrx(20, 10, 99));
}

TEST(cMemDC, EqualSizesCutACellAtSrcXY) {
    cMemDC memDC;
    memDC.Create();
    memDC.SelectObject(NumberedBitmap(6, 4));
    Target cell(2, 2);
    // The arguments are target x, y, width and height, then the same four for the source. The cell
    // starts at source pixel (4, 2), whose colour is (40, 20, 99).
    memDC.PaintPicture(cell.dc, 0, 0, 2, 2, 4, 2, 2, 2);
    EXPECT_EQ(cell.At(0, 0), Bgrx(40, 20, 99));
    EXPECT_EQ(cell.At(1, 1), Bgrx(50, 30, 99));
}

TEST(cMemDC, DifferentSizesScale) {
    cMemDC memDC;
    memDC.Create();
    memDC.SelectObject(NumberedBitmap(2, 2));
    Target bigger(4, 4);
    memDC.PaintPicture(bigger.dc, 0, 0, 4, 4);  // source defaults to the whole bitmap
    // Doubling turns each source pixel into a 2x2 block: target (1, 1) still shows source (0, 0),
    // and target (3, 2) shows source (1, 1).
    EXPECT_EQ(bigger.At(1, 1), Bgrx(0, 0, 99));
    EXPECT_EQ(bigger.At(3, 2), Bgrx(10, 10, 99));
    Target narrower(1, 2);
    memDC.PaintPicture(narrower.dc, 0, 0, 1, -1);  // width differs only
    // The height of -1 becomes 2 and matches the source, so only the width shrinks. The one column
    // left shows source column 1, not column 0.
    EXPECT_EQ(narrower.At(0, 1), Bgrx(10, 10, 99));
}

TEST(cMemDC, FillTranslatesOleColours) {
    cMemDC memDC;
    memDC.Create();
    const auto bmp = NumberedBitmap(2, 2);
    memDC.SelectObject(bmp);
    Target target(2, 2);
    // The high bit marks a system colour whose index is in the low byte, so it has to be looked up
    // before it can be drawn.
    memDC.Fill(0x8000000Fu);  // button face
    memDC.PaintPicture(target.dc);
    EXPECT_EQ(target.At(1, 1), Bgrx(240, 240, 240));
    // An ordinary colour holds red in its lowest byte, the reverse of the pixel layout: 0x336699
    // is red 0x99, green 0x66 and blue 0x33.
    memDC.Fill(0x00336699u);
    memDC.PaintPicture(target.dc);
    EXPECT_EQ(target.At(0, 0), Bgrx(0x99, 0x66, 0x33));
    // Untranslatable: passed on as colour -1, whose colour bytes draw white.
    EXPECT_NO_THROW(memDC.Fill(0x12345678u));
    memDC.PaintPicture(target.dc);
    EXPECT_EQ(target.At(1, 0), Bgrx(255, 255, 255));
}

TEST(cMemDC, SelectingAnotherBitmapReleasesTheFirst) {
    cMemDC memDC;
    memDC.Create();
    const auto a = NumberedBitmap(2, 2), b = NumberedBitmap(3, 3);
    memDC.SelectObject(a);
    memDC.SelectObject(b);
    const HDC other = CreateCompatibleDC(HDC{});
    const HGDIOBJ previous = SelectObject(other, a->hBmp());
    // Selecting a into another context returns a previous object only when no context still holds
    // it.
    EXPECT_TRUE(previous) << "a was unselected before b went in";
    SelectObject(other, previous);
    DeleteDC(other);
    memDC.UnselectObject();
    memDC.UnselectObject();  // harmless
    // Extracting first takes the handle from b, so its holder does not delete the same bitmap a
    // second time.
    EXPECT_TRUE(DeleteObject(b->ExtracthBmp())) << "b is no longer selected";
}

TEST(cMemDC, KeepsTheSelectedBitmapAlive) {
    cMemDC memDC;
    memDC.Create();
    auto bmp = NumberedBitmap(2, 2);
    const std::weak_ptr<cBmp> watch = bmp;
    // Moving the pointer in leaves the context as the sole owner, so the weak pointer shows
    // exactly how long the context holds on.
    memDC.SelectObject(std::move(bmp));
    EXPECT_FALSE(watch.expired());
    memDC.UnselectObject();
    EXPECT_TRUE(watch.expired());
}

TEST(cMemDC, DisposeReleasesEverything) {
    const size_t before = LiveObjectCount();
    {
        cMemDC memDC;
        memDC.Create();
        memDC.Create();  // recreating releases the first context
        memDC.SelectObject(NumberedBitmap(2, 2));
        // Dispose is called with a bitmap still selected, so it has to release the selection as
        // well as the context. The destructor then finds nothing left to do.
        memDC.Dispose();
        EXPECT_FALSE(memDC.hdc());
    }
    EXPECT_EQ(LiveObjectCount(), before);
}

}  // namespace
}  // namespace sw
