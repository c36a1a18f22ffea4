/*
 * Checks how a list of pictures becomes a plan of frames, and how durations are read and written
 * as text. PlanPictures takes the picture count, the pictures' own durations, the timing and the
 * length of a frame in milliseconds. It returns the pictures in playing order with a frame count
 * each, and a rate of its own when a total length was asked for. Times are whole milliseconds
 * throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frames/TimeText.h"
#include "frames/Timing.h"

namespace sw::frames {
namespace {

// The plan as text: "source x frames" per picture.
std::string Shown(const std::vector<PlannedPicture>& plan) {
    // Each entry ends in a blank, the last one too, which is why the expected plans do as well.
    std::string text;
    for (const PlannedPicture& picture : plan) {
        text += std::to_string(picture.source) + "x" + std::to_string(picture.frames) + " ";
    }
    return text;
}

// At 40 ms a frame, 1000 ms is 25 frames and 500 ms is 12.5, rounded up to 13. A bounce does not
// repeat the end pictures on the way back. The last hold goes to the last picture of the finished
// plan, so after a bounce over three pictures it is picture 1 that stays for 5 frames.
TEST(Timing, PlansThePicturesOfTheMovie) {
    const std::vector<std::optional<int64_t>> none;
    const struct {
        const char* what;
        int32_t pictures;
        Timing timing;
        std::vector<std::optional<int64_t>> own;
        const char* plan;
    } cases[] = {
        {"plain", 3, {}, none, "0x1 1x1 2x1 "},
        {"every 2", 5, {.every = 2}, none, "0x1 2x1 4x1 "},
        {"every 3 of 4", 4, {.every = 3}, none, "0x1 3x1 "},
        {"on twos", 2, {.repeat = 2}, none, "0x2 1x2 "},
        {"bounce", 4, {.bounce = true}, none, "0x1 1x1 2x1 3x1 2x1 1x1 "},
        {"bounce of two", 2, {.bounce = true}, none, "0x1 1x1 "},
        {"holds of 1 s and 0.5 s", 3, {.holdFirst = 1000, .holdLast = 500}, none, "0x25 1x1 2x13 "},
        {"a short hold keeps a frame", 2, {.holdLast = 1}, none, "0x1 1x1 "},
        {"own durations", 3, {}, {std::nullopt, 2000, std::nullopt}, "0x1 1x50 2x1 "},
        {"own durations repeat", 2, {.repeat = 2}, {120, std::nullopt}, "0x6 1x2 "},
        {"bounce then hold", 3, {.bounce = true, .holdLast = 200}, none, "0x1 1x1 2x1 1x5 "},
    };
    for (const auto& c : cases) {
        const FramePlan plan = PlanPictures(c.pictures, c.own, c.timing, 40.0);
        EXPECT_EQ(Shown(plan.pictures), c.plan) << c.what;
        EXPECT_FALSE(plan.rate) << c.what;
    }
}

// The rate that makes the movie as long as asked: the frames without a kept
// time share what the holds leave, exactly.
TEST(Timing, LengthGivesAnExactRate) {
    // The rate is a fraction in lowest terms: 99 free frames in 90 - 3 = 87 seconds are 99/87, or
    // 33/29. The hold is then counted at that new rate, 3 x 33/29 = 3.41, and takes 3 frames.
    const struct {
        const char* what;
        int32_t pictures;
        Timing timing;
        ExactRate rate;
        int64_t frames;
    } cases[] = {
        {"300 pictures in 12 s", 300, {.length = 12000}, {25, 1}, 300},
        {"7 pictures in 30 s", 7, {.length = 30000}, {7, 30}, 7},
        {"100 pictures in 1:30, 3 s held last", 100, {.holdLast = 3000, .length = 90000},
         {33, 29}, 99 + 3},  // 99 frames in 87 s; the hold is 3.41 frames
        {"on twos", 10, {.repeat = 2, .length = 4000}, {5, 1}, 20},
    };
    for (const auto& c : cases) {
        const FramePlan plan = PlanPictures(c.pictures, {}, c.timing, 40.0);
        ASSERT_TRUE(plan.rate) << c.what;
        EXPECT_EQ(*plan.rate, c.rate) << c.what;
        EXPECT_EQ(plan.Frames(), c.frames) << c.what;
    }
    // No rate can be worked out when the holds use up the whole length, or when the single picture
    // is itself held and no free frame is left to share the rest.
    EXPECT_FALSE(PlanPictures(2, {}, {.holdFirst = 2000, .length = 2000}, 40.0).rate);
    EXPECT_FALSE(PlanPictures(1, {}, {.holdLast = 500, .length = 9000}, 40.0).rate);
}

TEST(TimeText, DurationsAsTyped) {
    // Fields between colons count up from seconds: 1:02:03.5 is 3600 + 120 + 3.5 seconds. A number
    // without a unit is seconds.
    const struct {
        const char* text;
        int64_t ms;
    } cases[] = {{"30s", 30000}, {"30", 30000},       {"2.5s", 2500},      {"0.04s", 40},
                 {"500ms", 500}, {"1:30", 90000},     {"1:02:03.5", 3723500}, {"0:05", 5000}};
    for (const auto& c : cases) EXPECT_EQ(ParseDuration(c.text), c.ms) << c.text;
    // Refused are zero, times finer than a millisecond, a seconds field of 60 and a fourth field.
    for (const char* bad : {"", "s", "0s", "-1s", "1.5ms", "1:60", "1:2:3:4", "2.s", "1.0001s",
                            "25:00:00", "3 s", "+3s", "1x"}) {
        EXPECT_FALSE(ParseDuration(bad)) << bad;
    }
    EXPECT_EQ(SecondsText(2000), "2 s");
    EXPECT_EQ(SecondsText(1500), "1.5 s");
    EXPECT_EQ(SecondsText(40), "0.04 s");
}

}  // namespace
}  // namespace sw::frames
