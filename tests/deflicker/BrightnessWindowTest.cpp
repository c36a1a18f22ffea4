#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "deflicker/BrightnessWindow.h"

namespace sw::deflicker {
namespace {

// The gains of a run of pictures, each given as soon as it is known.
std::vector<double> Gains(int32_t window, const std::vector<std::optional<double>>& luminances,
                          const std::vector<std::optional<double>>& before = {}) {
    BrightnessWindow brightness(window);
    for (const auto& luminance : before) brightness.NoteBefore(luminance);
    std::vector<double> gains;
    for (const auto& luminance : luminances) {
        brightness.Note(luminance);
        if (brightness.GainKnown()) gains.push_back(brightness.TakeGain());
    }
    while (brightness.Waiting()) gains.push_back(brightness.TakeGain());
    return gains;
}

TEST(BrightnessWindow, EachGainIsTheWindowsMeanOverThePicturesOwn) {
    const struct {
        const char* name;
        int32_t window;
        std::vector<std::optional<double>> luminances;
        std::vector<std::optional<double>> before;
        std::vector<double> gains;
    } cases[] = {
        {"steady", 3, {0.5, 0.5, 0.5}, {}, {1, 1, 1}},
        // the ends have the one neighbour there is
        {"alternating", 3, {0.4, 0.6, 0.4, 0.6}, {}, {0.5 / 0.4, 1.4 / 3 / 0.6, 1.6 / 3 / 0.4, 0.5 / 0.6}},
        {"window of 5", 5, {0.2, 0.4, 0.6, 0.8, 1.0}, {}, {0.4 / 0.2, 0.5 / 0.4, 1, 0.7 / 0.8, 0.8 / 1.0}},
        // a picture that gave nothing counts nowhere and keeps its gain of 1
        {"a gap", 3, {0.4, std::nullopt, 0.8}, {}, {1, 1, 1}},
        // black cannot be brightened, nor does it darken its neighbours
        {"black", 3, {0.0, 0.5}, {}, {1, 1}},
        // a run started midway sees the pictures before it
        {"midway", 3, {0.5, 0.5}, {0.2}, {0.4 / 0.5, 1}},
        {"no window", 1, {0.2, 0.8}, {}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> gains = Gains(c.window, c.luminances, c.before);
        ASSERT_EQ(gains.size(), c.gains.size());
        for (size_t i = 0; i < gains.size(); ++i) EXPECT_NEAR(gains[i], c.gains[i], 1e-9) << i;
    }
}

// A gain waits for the half window after its picture, no longer.
TEST(BrightnessWindow, AGainIsKnownOnceTheHalfWindowAfterItIsNoted) {
    BrightnessWindow brightness(15);
    EXPECT_EQ(brightness.HalfWindow(), 7);
    for (int i = 0; i < 7; ++i) {
        brightness.Note(0.5);
        EXPECT_FALSE(brightness.GainKnown()) << i;
    }
    brightness.Note(0.5);
    EXPECT_TRUE(brightness.GainKnown());
}

}  // namespace
}  // namespace sw::deflicker
