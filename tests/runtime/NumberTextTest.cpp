/*
 * Checks the conversion of typed text to a 32-bit integer, where an empty optional means that the
 * text was refused.
 */
#include <gtest/gtest.h>

#include "platform/runtime/NumberText.h"

namespace {

struct Case {
    const char* text;
    std::optional<int32_t> expected;
};

TEST(ToLong, ConvertsTypedTextAsTheRunTimeDoes) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.51 is past the half
    // and gives 3. The range is checked after rounding, so 2147483646.5 fits but 2147483647.5
    // would become 2147483648 and is refused.
    const Case cases[] = {
        {"40", 40},          {" 25 ", 25},         {"40.6", 41},         {"2.5", 2},
        {"3.5", 4},          {"-2.5", -2},         {"2.51", 3},          {"0.5", 0},
        {"1.5", 2},          {"-5", -5},           {"+7", 7},            {".5", 0},
        {"5.", 5},           {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
        {"2147483646.5", 2147483646}, {"2147483647.5", std::nullopt},
        {"", std::nullopt},  {"   ", std::nullopt}, {"abc", std::nullopt}, {"1e3", std::nullopt},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"12a", std::nullopt},
        {"1 2", std::nullopt}, {".", std::nullopt}, {"-", std::nullopt}, {"1,000", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sw::rt::ToLong(c.text, '.'), c.expected) << '"' << c.text << '"';
    }
}

TEST(ToLong, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(sw::rt::ToLong("40,6", ','), 41);
    // With a comma as separator, the point is just another character that refuses the text.
    EXPECT_EQ(sw::rt::ToLong("40.6", ','), std::nullopt);
}

}  // namespace
