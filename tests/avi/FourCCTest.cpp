/*
 * Checks the conversion between four-character text and 32-bit codes in both directions. Text is
 * counted in characters, not bytes: each character becomes one byte of the code, so UTF-8 letters
 * up to U+00FF fit and later ones are errors.
 */
#include <gtest/gtest.h>

#include "avi/FourCC.h"
#include "platform/runtime/Error.h"

namespace {

using sw::avi::FourCCFromString;
using sw::avi::FourCCToString;

TEST(FourCC, PacksTheFirstCharacterIntoTheLowestByte) {
    EXPECT_EQ(FourCCFromString("vids"), 0x73646976);
    EXPECT_EQ(FourCCFromString("vidc"), 0x63646976);
    EXPECT_EQ(FourCCToString(0x73646976), "vids");
    EXPECT_EQ(FourCCFromString("DIB "), 0x20424944);
}

TEST(FourCC, IgnoresCharactersAfterTheFourth) {
    EXPECT_EQ(FourCCFromString("vidcxyz"), FourCCFromString("vidc"));
}

TEST(FourCC, ZeroGivesFourNulCharacters) {
    const std::string text = FourCCToString(0);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text, std::string(4, '\0'));
    EXPECT_EQ(FourCCFromString(text), 0);
}

// These codes have the top bit set, so they are negative as int32_t; unpacking must not let the
// sign spill into the other characters.
TEST(FourCC, HighFourthByteRoundTripsAsANegativeWord) {
    const int32_t codes[] = {int32_t(0x80414243), int32_t(0xFF000000), int32_t(0xE9E8E7E6), -1};
    for (int32_t code : codes) {
        const std::string text = FourCCToString(code);
        EXPECT_EQ(FourCCFromString(text), code) << std::hex << code;
    }
    // Latin-1 character 0xE9 (é) as the fourth character, written as UTF-8.
    EXPECT_EQ(FourCCToString(int32_t(0xE9636261)), "abc\xC3\xA9");
    EXPECT_EQ(FourCCFromString("abc\xC3\xA9"), int32_t(0xE9636261));
    EXPECT_LT(FourCCFromString("abc\xC3\xA9"), 0);
}

TEST(FourCC, ShortTextOrCharactersBeyondLatin1AreInvalidArguments) {
    // The fourth text has four bytes but only three characters; the fifth ends in U+20AC, which
    // does not fit in one byte.
    const char* texts[] = {"", "a", "vid", "ab\xC3\xA9", "abc\xE2\x82\xAC"};
    for (const char* text : texts) {
        try {
            FourCCFromString(text);
            ADD_FAILURE() << "no error for \"" << text << '"';
        } catch (const sw::Error& error) {
            EXPECT_EQ(error.Number(), 5) << text;
        }
    }
}

// 0xE9 would open a three-byte UTF-8 sequence, but the text ends there.
TEST(FourCC, StrayBytesStandForThemselves) {
    // A lone Latin-1 byte that is not valid UTF-8 still packs as its own code.
    EXPECT_EQ(FourCCFromString(std::string("abc\xE9", 4)), int32_t(0xE9636261));
}

}  // namespace
