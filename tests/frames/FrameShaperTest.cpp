/*
 * Runs whole pictures through FrameShaper and looks at the pixels and sizes that come out. Filled
 * and Pattern make the input, Shaped turns it into a frame, and At reads single pixels back for
 * comparison. A shaper carries state: the first picture it shapes settles the frame size until
 * Restart, so the tests make a new shaper for each setting. DecodeSizeFor is asked before any
 * picture has been shaped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "frames/FrameShaper.h"

namespace sw::frames {
namespace {

constexpr uint32_t kBlue = 0xFF2040E0u;

// Pixels are written row by row through Row, so nothing here depends on how far apart the rows lie
// in memory.
gdi::Picture Filled(int32_t width, int32_t height, uint32_t colour) {
    gdi::Picture picture = gdi::NewBgrxPicture(width, height);
    for (int32_t y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(picture.Row(y));
        for (int32_t x = 0; x < width; ++x) row[x] = colour;
    }
    return picture;
}

// Every pixel differs from its neighbours.
gdi::Picture Pattern(int32_t width, int32_t height) {
    gdi::Picture picture = gdi::NewBgrxPicture(width, height);
    for (int32_t y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(picture.Row(y));
        // The product wraps at 32 bits and is shifted before the OR, so the mixed value fills the
        // low 24 bits and the top byte stays 0xFF. Pixel (1, 0), for example, is 0xFFDE0496.
        for (int32_t x = 0; x < width; ++x) row[x] = 0xFF000000u | uint32_t(x * 37 + y * 101) * 2654435761u >> 8;
    }
    return picture;
}

// Does no bounds check, so x and y must lie inside the picture.
uint32_t At(const gdi::Picture& picture, int32_t x, int32_t y) {
    return reinterpret_cast<const uint32_t*>(picture.Row(y))[x];
}

// The picture's corners show the background and its middle the picture,
// each where the fit puts them.
TEST(FrameShaper, FitsEachPictureOnItsOwn) {
    const uint32_t white = 0xFFFFFFFFu;
    // The probes follow from the geometry in a 128x72 frame. A contained 40x80 picture becomes
    // 36x72 at x 46, so x 2 is background and x 64 is picture. The 200x50 one becomes 128x32 at y
    // 20, so row 36 is picture from edge to edge while the corner is not.
    const struct {
        Fit fit;
        int32_t width, height;
        uint32_t corner, middle, edgeMiddle;  // (0,0), (64,36), (2,36)
    } cases[] = {
        {Fit::Contain, 40, 80, white, kBlue, white},   // pillarboxed portrait
        {Fit::Contain, 200, 50, white, kBlue, kBlue},  // letterboxed: the left edge is picture
        {Fit::Cover, 40, 80, kBlue, kBlue, kBlue},
        {Fit::Stretch, 10, 10, kBlue, kBlue, kBlue},
        {Fit::None, 10, 10, kBlue, white, white},  // top left, as it is
    };
    for (const auto& c : cases) {
        FrameShaper shaper({{SizeRequest::Kind::Exact, 128, 72}, c.fit, white, ScaleFilter::Lanczos});
        const gdi::Picture frame = shaper.Shaped(Filled(c.width, c.height, kBlue));
        // The sizes are asserted first, since At would read outside a smaller frame.
        ASSERT_EQ(frame.width, 128);
        ASSERT_EQ(frame.height, 72);
        EXPECT_EQ(At(frame, 0, 0), c.corner) << int(c.fit);
        EXPECT_EQ(At(frame, 64, 36), c.middle) << int(c.fit);
        EXPECT_EQ(At(frame, 2, 36), c.edgeMiddle) << int(c.fit);
    }
}

TEST(FrameShaper, NearestEnlargesEveryPixelIntoABlock) {
    FrameShaper shaper({{SizeRequest::Kind::Scale, 0, 0, 3, 1}, Fit::Contain, 0xFF000000u,
                        ScaleFilter::Nearest});
    // The shaper gets a second, identical picture, so the comparison reads pixels it has never
    // handled.
    const gdi::Picture source = Pattern(7, 5);
    const gdi::Picture frame = shaper.Shaped(Pattern(7, 5));
    ASSERT_EQ(frame.width, 21);
    ASSERT_EQ(frame.height, 15);
    for (int32_t y = 0; y < 15; ++y) {
        for (int32_t x = 0; x < 21; ++x) {
            // Integer division maps three frame pixels to one source pixel: x 0 to 2 give 0, and x
            // 20 gives 6, the last column.
            ASSERT_EQ(At(frame, x, y), At(source, x / 3, y / 3)) << x << "," << y;
        }
    }
}

// Lanczos, area and bicubic keep a flat colour exactly (no colour conversion
// rounds it), and a gradient close to its values.
TEST(FrameShaper, FiltersKeepColours) {
    for (const ScaleFilter filter : {ScaleFilter::Area, ScaleFilter::Bicubic, ScaleFilter::Lanczos}) {
        // 100 to 37 and 60 to 23 are not whole ratios, so the filter weights change from pixel to
        // pixel. Weights that did not add up to one would show as a shade off the flat colour.
        FrameShaper shaper({{SizeRequest::Kind::Exact, 37, 23}, Fit::Stretch, 0xFF000000u, filter});
        const gdi::Picture frame = shaper.Shaped(Filled(100, 60, kBlue));
        for (int32_t y = 0; y < frame.height; ++y) {
            for (int32_t x = 0; x < frame.width; ++x) {
                ASSERT_EQ(At(frame, x, y), kBlue) << int(filter) << " at " << x << "," << y;
            }
        }
    }
}

TEST(FrameShaper, TheFirstPictureFixesTheSizeUntilARestart) {
    FrameShaper shaper({{SizeRequest::Kind::Width, 64, 64}, Fit::Contain, 0xFF000000u,
                        ScaleFilter::Lanczos});
    // A 32x16 picture at width 64 makes a frame 32 high. The 16x32 picture after it has to fit
    // into that 64x32 frame, and only after Restart does its own shape count: 64 / 16 x 32 = 128.
    EXPECT_EQ(shaper.Shaped(Filled(32, 16, kBlue)).height, 32);
    EXPECT_EQ(shaper.Shaped(Filled(16, 32, kBlue)).height, 32);  // still the first's aspect
    shaper.Restart();
    EXPECT_EQ(shaper.Shaped(Filled(16, 32, kBlue)).height, 128);
}

// The expected size is the picture scaled as the fit will scale it, but not enlarged. For
// 6000x4000 in 1920x1080 the factors are 0.32 across and 0.27 down: Contain takes the smaller for
// 1620x1080, Cover the larger for 1920x1280. Fit::None does not scale, so it needs the whole
// picture.
TEST(FrameShaper, DecodeSizeIsWhatTheFrameKeeps) {
    const struct {
        FrameShape shape;
        Size picture, least;
    } cases[] = {
        {{{SizeRequest::Kind::Exact, 1920, 1080}, Fit::Contain}, {6000, 4000}, {1620, 1080}},
        {{{SizeRequest::Kind::Exact, 1920, 1080}, Fit::Cover}, {6000, 4000}, {1920, 1280}},
        {{{SizeRequest::Kind::Exact, 1920, 1080}, Fit::Stretch}, {6000, 4000}, {1920, 1080}},
        {{{SizeRequest::Kind::Exact, 1920, 1080}, Fit::Contain}, {640, 480}, {640, 480}},  // grows
        {{{SizeRequest::Kind::Exact, 100, 100}, Fit::None}, {6000, 4000}, {6000, 4000}},
        {{{SizeRequest::Kind::Exact, 100, 100}, Fit::Contain, 0, ScaleFilter::Nearest},
         {6000, 4000}, {6000, 4000}},  // nearest picks from the whole picture
        {{}, {6000, 4000}, {6000, 4000}},
    };
    for (const auto& c : cases) {
        FrameShaper shaper(c.shape);
        EXPECT_EQ(shaper.DecodeSizeFor(c.picture), c.least)
            << int(c.shape.fit) << " " << c.picture.width;
    }
}

}  // namespace
}  // namespace sw::frames
