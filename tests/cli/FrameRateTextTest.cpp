/*
 * Checks how ParseFrameRate turns text into an exact rate over scale pair, through one table of
 * accepted texts with their expected pairs and one list of texts that must give no result.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/FrameRateText.h"

namespace sw::cli {
namespace {

TEST(FrameRateText, RatesStayExact) {
    const struct {
        const char* text;
        // Frames a second are rate / scale: 29.97 is 2997000 / 100000.
        uint32_t rate, scale;
    } cases[] = {
        // Whole numbers of 1/100000 frames a second take the duration's scale.
        {"25", 2500000, 100000},
        {"29.97", 2997000, 100000},
        {"0.5", 50000, 100000},
        {".5", 50000, 100000},
        {"50/2", 2500000, 100000},
        {"025.000", 2500000, 100000},
        {"pal", 2500000, 100000},
        {"film", 2400000, 100000},
        {"0.00001", 1, 100000},
        {"42949", 4294900000, 100000},
        // Other rates are the reduced fraction.
        {"30000/1001", 30000, 1001},
        {"60000/2002", 30000, 1001},
        {"ntsc", 30000, 1001},
        {"ntsc-film", 24000, 1001},
        {"1/3", 1, 3},
        {"0.000001", 1, 1000000},
        {"42950", 42950, 1},  // over 100000 it would not fit 32 bits
        {"4294967295/1", 4294967295, 1},
    };
    for (const auto& c : cases) {
        const auto rate = ParseFrameRate(c.text);
        // A failed parse ends the test here, before the result is dereferenced below.
        ASSERT_TRUE(rate) << c.text;
        // Both halves are compared, not their quotient, so 60000/2002 left unreduced would fail
        // although it equals 30000/1001.
        EXPECT_EQ(rate->rate, c.rate) << c.text;
        EXPECT_EQ(rate->scale, c.scale) << c.text;
    }
}

// Signs, spaces, exponents, zero on either side and decimals inside a fraction are refused. Names
// are case-sensitive: "ntsc" parses, "NTSC" does not. 4294967296 is one more than 32 bits hold.
TEST(FrameRateText, NoRateIsRefused) {
    for (const char* text : {"",
                             "0",
                             "0/5",
                             "5/0",
                             "0.0",
                             "-25",
                             "+25",
                             " 25",
                             "25 ",
                             "25.",
                             "2.9.97",
                             "1e3",
                             "30000/1001/2",
                             "/1001",
                             "30000/",
                             "1.5/2",
                             "NTSC",
                             "fast",
                             "4294967296/1",
                             "1/4294967296",
                             "99999999999999999999",
                             "0.0000000000000000001"}) {
        EXPECT_FALSE(ParseFrameRate(text)) << text;
    }
}

}  // namespace
}  // namespace sw::cli
