#include <gtest/gtest.h>

#include <cstdlib>

#include "Movies.h"
#include "OpenDmlCheck.h"
#include "Tools.h"

namespace {

using namespace sw::testing;

// Minutes of disk work: runs only when STILLWEAVE_LONG_TESTS=1 (ctest -L long).
TEST(LongMovie, FilesPastFourGibStayValidForFfmpegAndGStreamer) {
    const char* wanted = std::getenv("STILLWEAVE_LONG_TESTS");
    if (wanted == nullptr || std::string(wanted) != "1") {
        GTEST_SKIP() << "set STILLWEAVE_LONG_TESTS=1 to run";
    }
    TempFolder folder;
    const std::string path = folder.File("huge.avi");
    constexpr int32_t kWidth = 1920;
    constexpr int32_t kHeight = 1080;
    constexpr uint32_t kFrameBytes = kWidth * 3 * kHeight;
    constexpr int kFrames = 720;  // 4.48 GB
    ASSERT_TRUE(WriteFilledMovie(path, kWidth, kHeight, kFrames).Ok());
    EXPECT_GE(ExpectOpenDmlLayout(path, kFrames, kFrameBytes), 5u);
    long long wrong = 0;
    const long long decoded = ForEachFfmpegFrame(
        path, kFrameBytes, [&](long long n, const std::vector<uint8_t>& frame) {
            wrong += frame.front() != n % 251 || frame.back() != n % 251;
        });
    EXPECT_EQ(decoded, kFrames);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(ProbeWithFfprobe(path).at("nb_read_frames"), std::to_string(kFrames));
    EXPECT_EQ(DecodeWithGStreamer(path), (long long)kFrames * kFrameBytes);
}

}  // namespace
