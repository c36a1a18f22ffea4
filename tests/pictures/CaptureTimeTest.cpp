/*
 * Checks that EXIF date text plus decimals of a second gives a microsecond count, and that
 * unusable text or files give no value.
 */
#include <gtest/gtest.h>

#include "platform/pictures/CaptureTime.h"

namespace sw::pictures {
namespace {

TEST(CaptureTime, ExifTextsAsLocalTime) {
    // Differences from this time keep the machine's time zone out of the expected values.
    const auto base = ParseExifTime("2024:05:01 12:00:00", "");
    ASSERT_TRUE(base);
    // The sub-second text is a decimal fraction, so leading zeros count: "07 " is 70000
    // microseconds, and one minute more makes 60070000.
    const struct {
        const char* dateTime;
        const char* subSeconds;
        int64_t afterBase;  // microseconds
    } cases[] = {
        {"2024:05:01 12:00:01", "", 1000000},
        {"2024:05:01 12:00:00", "5", 500000},
        {"2024:05:01 12:00:00", "25", 250000},
        {"2024:05:01 12:00:00", "123456789", 123456},  // beyond microseconds dropped
        {"2024:05:01 12:01:00", "07 ", 60070000},      // blanks after the digits
        {"2024:05:02 12:00:00", "", 86400000000},
    };
    for (const auto& c : cases) {
        const auto time = ParseExifTime(c.dateTime, c.subSeconds);
        ASSERT_TRUE(time) << c.dateTime;
        EXPECT_EQ(*time - *base, c.afterBase) << c.dateTime << " " << c.subSeconds;
    }
    for (const char* unset : {"", "0000:00:00 00:00:00", "    :  :     :  :  ", "2024-05-01 12:00:00",
                              "2024:13:01 12:00:00", "2024:05:01 12:00"}) {
        EXPECT_FALSE(ParseExifTime(unset, "")) << unset;
    }
}

TEST(CaptureTime, AFileWithoutMetadataHasNone) {
    EXPECT_FALSE(ReadCaptureTime("/nonexistent/picture.jpg"));
    // On Linux this file opens but holds plain text, unlike the missing path above.
    EXPECT_FALSE(ReadCaptureTime("/proc/self/status"));
}

}  // namespace
}  // namespace sw::pictures
