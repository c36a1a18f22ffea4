#include <gtest/gtest.h>

#include "Movies.h"
#include "OpenDmlCheck.h"
#include "Tools.h"

namespace {

using namespace sw::testing;

// Just over 1 GiB of full-HD frames: the file continues in a second RIFF
// segment, and both readers see every frame in order.
TEST(OpenDml, MoviesPastOneGibContinueInIndexedSegments) {
    TempFolder folder;
    const std::string path = folder.File("large.avi");
    constexpr int32_t kWidth = 1920;
    constexpr int32_t kHeight = 1080;
    constexpr uint32_t kFrameBytes = kWidth * 3 * kHeight;
    constexpr int kFrames = 180;
    ASSERT_TRUE(WriteFilledMovie(path, kWidth, kHeight, kFrames).Ok());
    EXPECT_EQ(ExpectOpenDmlLayout(path, kFrames, kFrameBytes), 2u);
    long long wrong = 0;
    const long long decoded = ForEachFfmpegFrame(
        path, kFrameBytes, [&](long long n, const std::vector<uint8_t>& frame) {
            wrong += frame.front() != n % 251 || frame.back() != n % 251;
        });
    EXPECT_EQ(decoded, kFrames);
    EXPECT_EQ(wrong, 0);
}

}  // namespace
