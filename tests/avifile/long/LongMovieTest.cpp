/*
 * Writes a movie larger than 32-bit file offsets can reach and checks its layout, its ffprobe
 * frame count and its full GStreamer decode, when the environment asks for it.
 */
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
    constexpr int kFrames = 720;  // 4.48 GB
    EXPECT_GE(ExpectFullHdMovieRoundTrip(path, kFrames), 5u);
    EXPECT_EQ(ProbeWithFfprobe(path).at("nb_read_frames"), std::to_string(kFrames));
    // The cast comes first because the product, 4,478,976,000, overflows int.
    EXPECT_EQ(DecodeWithGStreamer(path), (long long)kFrames * 1920 * 3 * 1080);
}

}  // namespace
