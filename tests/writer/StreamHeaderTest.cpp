/*
 * Checks the values that go into an AVI stream header and the size arithmetic of a frame. The rate
 * is 100000000 divided by the frame duration in milliseconds, the name is copied into a field of
 * 64 bytes, and rows are padded to multiples of four bytes. Input that doesn't fit raises a
 * numbered error.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "avi/FrameFormat.h"
#include "avi/StreamHeader.h"
#include "platform/runtime/Error.h"

namespace sw::avi {
namespace {

TEST(StreamRate, IsTenToTheEighthOverTheDurationRoundedHalfToEven) {
    const struct {
        int32_t durationMs;
        uint32_t rate;
    } cases[] = {
        {40, 2500000}, {512, 195312},  // 195312.5: the half goes to the even neighbour
        {3, 33333333}, {1, 100000000}, {1536, 65104},  // 65104.1666...
        {2048, 48828},                                 // 48828.125
        {640, 156250}, {INT32_MAX, 0},
    };
    // For example, 100000000 / 40 is exactly 2500000. For INT32_MAX the quotient is about 0.047,
    // which rounds to a rate of 0 and raises nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(StreamRate(c.durationMs), c.rate) << c.durationMs << " ms";
    }
}

TEST(StreamRate, ZeroAndNegativeDurationsRaiseRunTimeErrors) {
    try {
        StreamRate(0);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.Number(), 11);
        EXPECT_EQ(error.Description(), "Division by zero");
    }
    try {
        StreamRate(-40);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.Number(), 5);
    }
}

std::string FieldOf(const std::string& name) {
    char field[64];
    // Fills the field with a visible character first, so a byte that CopyStreamName leaves
    // untouched shows up as an x.
    std::memset(field, 'x', sizeof field);
    CopyStreamName(name, field);
    // The explicit length keeps the zeros; without it the string would end at the first one and
    // could read past a full field.
    return std::string(field, sizeof field);
}

TEST(StreamName, FillsTheFieldAndZeroesTheRest) {
    EXPECT_EQ(FieldOf(""), std::string(64, '\0'));
    EXPECT_EQ(FieldOf("Orvalis"), "Orvalis" + std::string(57, '\0'));
    const std::string full(64, 'n');
    EXPECT_EQ(FieldOf(full), full);  // no terminating zero
}

TEST(StreamName, StoresTheUtf8BytesAsTyped) {
    EXPECT_EQ(FieldOf("caf\xC3\xA9"), "caf\xC3\xA9" + std::string(59, '\0'));
    EXPECT_EQ(FieldOf("5\xE2\x82\xAC"), "5\xE2\x82\xAC" + std::string(60, '\0'));
    // 32 characters of two bytes each fill the field; one more does not fit.
    std::string accented;
    for (int i = 0; i < 32; ++i) accented += "\xC3\xA9";
    EXPECT_EQ(FieldOf(accented), accented);
    // This makes 33 characters but 66 bytes: the limit counts bytes, not characters.
    EXPECT_THROW(FieldOf(accented + "\xC3\xA9"), sw::Error);
}

TEST(StreamName, A65thByteRaisesSubscriptOutOfRange) {
    try {
        FieldOf(std::string(65, 'n'));
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.Number(), 9);
        EXPECT_EQ(error.Source(), "stillweave");
    }
}

TEST(FrameLayout, RowsArePaddedToFourBytes) {
    // Three pixels of 24 bits take 9 bytes, padded to 12. In the frame below, 5 * 3 = 15 bytes
    // become 16 per row.
    EXPECT_EQ(BytesPerRow(3, 24), 12);
    EXPECT_EQ(BytesPerRow(3, 8), 4);
    EXPECT_EQ(BytesPerRow(1, 24), 4);
    EXPECT_EQ(BytesPerRow(4, 8), 4);
    EXPECT_EQ(FrameBytes(5, 7, 24), 16 * 7);
    // Sizes that overflow 32 bits are carried in 64.
    EXPECT_EQ(FrameBytes(65535, 65535, 24), int64_t(196608) * 65535);
}

}  // namespace
}  // namespace sw::avi
