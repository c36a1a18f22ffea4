/*
 * Checks the arithmetic that sizes a frame and places a picture in it, and the parsers that turn
 * typed words into those settings. ResolveFrameSize makes a frame size from a request and the
 * first picture's size, and PlacementOf takes such a frame and says which part of a picture lands
 * where in it. The parsers give an empty result for text they refuse. The tests are tables without
 * shared state, so a row can be added without touching the others.
 */
#include <gtest/gtest.h>

#include <string>

#include "frames/FrameShape.h"
#include "frames/ShapeText.h"

namespace sw::frames {
namespace {

using Kind = SizeRequest::Kind;

// A Width or Height request derives the other side from the first picture and takes it to an even
// number. A Scale request may give odd sides: 33x21 at 50/100 is 16.5x10.5, which becomes 17x11.
TEST(FrameSize, FollowsTheFirstPicture) {
    const struct {
        SizeRequest request;
        Size first;
        Size frame;
    } cases[] = {
        {{}, {6000, 4000}, {6000, 4000}},
        {{Kind::Exact, 1280, 720}, {6000, 4000}, {1280, 720}},
        {{Kind::Width, 1280, 1280}, {6000, 4000}, {1280, 854}},  // 853.3 to the even 854
        {{Kind::Width, 1000, 1000}, {3, 1}, {1000, 334}},        // 333.3: even 334
        {{Kind::Height, 720, 720}, {4000, 3000}, {960, 720}},
        {{Kind::Height, 100, 100}, {1, 100}, {2, 100}},  // never below 2
        {{Kind::Scale, 0, 0, 4, 1}, {16, 12}, {64, 48}},
        {{Kind::Scale, 0, 0, 50, 100}, {33, 21}, {17, 11}},  // halves round up
        {{Kind::Scale, 0, 0, 1, 100}, {10, 10}, {1, 1}},     // at least a pixel
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveFrameSize(c.request, c.first), c.frame)
            << int(c.request.kind) << " " << c.first.width << "x" << c.first.height;
    }
}

// Source is in picture pixels and target in frame pixels. Contain shrinks the target: 300x600
// scales by 1.2 to 360x720, and (1280 - 360) / 2 puts it at x 460. Cover cuts the source instead:
// 400 wide at 16:9 is 225 high, and the spare 75 rows halve to 37.5, cut down to 37.
TEST(Placement, EachFitOnLandscapePortraitAndSmallPictures) {
    const Size frame{1280, 720};
    const struct {
        Size picture;
        Fit fit;
        Rect source;
        Rect target;
    } cases[] = {
        {{1920, 1080}, Fit::Contain, {0, 0, 1920, 1080}, {0, 0, 1280, 720}},
        {{400, 300}, Fit::Contain, {0, 0, 400, 300}, {160, 0, 960, 720}},    // pillarbox
        {{300, 600}, Fit::Contain, {0, 0, 300, 600}, {460, 0, 360, 720}},    // portrait
        {{2560, 1080}, Fit::Contain, {0, 0, 2560, 1080}, {0, 90, 1280, 540}},  // letterbox
        {{400, 300}, Fit::Cover, {0, 37, 400, 225}, {0, 0, 1280, 720}},
        {{300, 600}, Fit::Cover, {0, 215, 300, 169}, {0, 0, 1280, 720}},
        {{300, 600}, Fit::Stretch, {0, 0, 300, 600}, {0, 0, 1280, 720}},
        {{300, 600}, Fit::None, {0, 0, 300, 600}, {0, 0, 300, 600}},
        {{40, 30}, Fit::Contain, {0, 0, 40, 30}, {160, 0, 960, 720}},  // small grows
    };
    for (const auto& c : cases) {
        const Placement place = PlacementOf(c.picture, frame, c.fit);
        EXPECT_EQ(place.source, c.source) << c.picture.width << "x" << c.picture.height << " fit "
                                          << int(c.fit);
        EXPECT_EQ(place.target, c.target) << c.picture.width << "x" << c.picture.height << " fit "
                                          << int(c.fit);
    }
}

TEST(ShapeText, TakesTheWordsAndRefusesOthers) {
    // The parentheses round each Size keep the comma inside its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(ParseFrameSize("720p"), (Size{1280, 720}));
    EXPECT_EQ(ParseFrameSize("1080p"), (Size{1920, 1080}));
    EXPECT_EQ(ParseFrameSize("4k"), (Size{3840, 2160}));
    EXPECT_EQ(ParseFrameSize("640X480"), (Size{640, 480}));
    for (const char* bad : {"", "x", "0x480", "640x", "640x-480", "16385x10", "640 x480", "8k"}) {
        EXPECT_FALSE(ParseFrameSize(bad)) << bad;
    }
    // The ratio is expected as typed, not reduced: 50% stays 50/100 and 1.5x becomes 15/10.
    const struct {
        const char* text;
        int32_t numerator, denominator;
    } scales[] = {{"50%", 50, 100}, {"2x", 2, 1}, {"4X", 4, 1}, {"1.5x", 15, 10}, {"0.25x", 25, 100}};
    for (const auto& s : scales) {
        const auto scale = ParseScale(s.text);
        // This has to stop the test on an empty result, because the next lines dereference it.
        ASSERT_TRUE(scale) << s.text;
        EXPECT_EQ(scale->kind, Kind::Scale);
        EXPECT_EQ(scale->numerator, s.numerator) << s.text;
        EXPECT_EQ(scale->denominator, s.denominator) << s.text;
    }
    // A bare number is refused for want of a unit, and so are a zero scale, a point with no digits
    // after it and four decimals.
    for (const char* bad : {"", "2", "0x", "0%", "-2x", "x", "1.x", "1.2345x", "50", "%"}) {
        EXPECT_FALSE(ParseScale(bad)) << bad;
    }
    EXPECT_EQ(ParseColour("#20A0ff"), 0xFF20A0FFu);
    EXPECT_EQ(ParseColour("white"), 0xFFFFFFFFu);
    // A sign is not a digit here: "+12345" has six characters and would pass a lenient number
    // reader.
    for (const char* bad : {"", "#12345", "#1234567", "red!", "#GG0000", "+12345"}) {
        EXPECT_FALSE(ParseColour(bad)) << bad;
    }
    EXPECT_EQ(ParseFit("cover"), Fit::Cover);
    EXPECT_FALSE(ParseFit("letterbox"));
    EXPECT_EQ(ParseScaleFilter("nearest"), ScaleFilter::Nearest);
    EXPECT_FALSE(ParseScaleFilter("bilinear"));
}

}  // namespace
}  // namespace sw::frames
