#include "platform/pictures/Completeness.h"

#include <gtest/gtest.h>

#include <vector>

namespace sw::pictures::detail {
namespace {

// The markers' places decide: the end-of-picture marker must follow the last
// start of scan, a marker pair may sit at either end of the data, and a lone
// 0xFF as the last byte is no pair.
TEST(CompletenessTest, JpegEndsWithAnEndMarkerAfterItsLastScan) {
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        Completeness expected;
    } cases[] = {
        {"whole", {0xFF, 0xD8, 0xFF, 0xDA, 1, 2, 0xFF, 0x00, 3, 0xFF, 0xD9}, Completeness::kWhole},
        {"no end", {0xFF, 0xD8, 0xFF, 0xDA, 1, 2, 0xFF, 0x00, 3}, Completeness::kEndsEarly},
        {"lone 0xFF last", {0xFF, 0xD8, 0xFF, 0xDA, 1, 2, 0xFF}, Completeness::kEndsEarly},
        {"end only before the last scan",
         {0xFF, 0xD8, 0xFF, 0xDA, 1, 0xFF, 0xD9, 0xFF, 0xDA, 5, 6}, Completeness::kEndsEarly},
        {"thumbnail's end, then the main picture's",
         {0xFF, 0xD8, 0xFF, 0xDA, 1, 0xFF, 0xD9, 0xFF, 0xDA, 5, 0xFF, 0xD9}, Completeness::kWhole},
        {"end marker right after the scan marker", {0xFF, 0xD8, 0xFF, 0xDA, 0xFF, 0xD9}, Completeness::kWhole},
        {"scan marker's 0xDA shared with nothing", {0xFF, 0xD8, 0xFF, 0xFF, 0xDA}, Completeness::kEndsEarly},
        {"no scan: left to the decoder", {0xFF, 0xD8, 0xFF, 0xE0, 0, 0}, Completeness::kWhole},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckCompleteness(c.bytes.data(), c.bytes.size()), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace sw::pictures::detail
