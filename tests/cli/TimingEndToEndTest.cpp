#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "MagickFiles.h"

namespace sw::testing {
namespace {

const std::vector<int> kReds = {30, 90, 150, 210};  // p0.png to p3.png

// Which picture each shown frame is: "0 1 1 2 ".
std::string PicturesShown(const std::vector<Picture>& frames) {
    return PicturesShownByRed(frames, kReds);
}

// Each timing option through the AVI writer and through Matroska: the
// frames ffmpeg shows at the stream's rate, the duration ffprobe reads, and
// when GStreamer's last decoded frame ends.
// In the AVI held pictures are empty samples, which both take as the frame
// again; the movie's last sample is a real frame, as neither plays empty
// samples at the end.
TEST(TimingEndToEnd, HoldsEveryRepeatBounceLengthAndListDurations) {
    const std::string folder = MakeTempDirectory("timing");
    for (int i = 0; i < 4; ++i) {
        Convert("-size 16x16 'xc:rgb(" + std::to_string(kReds[i]) + ",0,0)' '" + folder + "/p" +
                std::to_string(i) + ".png'");
    }
    std::ofstream(folder + "/timed.txt") << "p0.png 200ms\np1.png\np2.png\t0.12s\n";
    const std::string pictures = "p0.png p1.png p2.png p3.png";
    const struct {
        std::string options;
        const char* shown;
        double seconds;
        const char* rate;  // for ffmpeg's fps filter
    } cases[] = {
        {pictures, "0 1 2 3 ", 0.16, "25/1"},
        {"--hold-last 200ms " + pictures, "0 1 2 3 3 3 3 3 ", 0.32, "25/1"},
        {"--hold-first 0.1s --ms 50 " + pictures, "0 0 1 2 3 ", 0.25, "20/1"},
        {"--every 2 " + pictures, "0 2 ", 0.08, "25/1"},
        {"--repeat 2 " + pictures, "0 0 1 1 2 2 3 3 ", 0.32, "25/1"},
        {"--bounce " + pictures, "0 1 2 3 2 1 ", 0.24, "25/1"},
        {"--length 2s " + pictures, "0 1 2 3 ", 2.0, "2/1"},
        {"--list timed.txt", "0 0 0 0 0 1 2 2 2 ", 0.36, "25/1"},
    };
    const struct {
        const char* name;
        const char* options;
    } movies[] = {
        {"movie.avi", "--bpp 24 --codec 'DIB '"},
        {"movie.mkv", ""},  // FFV1: lossless, so the reds come back exactly
    };
    for (const auto& m : movies) {
        for (const auto& c : cases) {
            const std::string what = std::string(m.name) + " " + c.options;
            const CommandResult run = RunCommand("cd '" + folder + "' && '" STILLWEAVE_CLI "' -y -q " +
                                                 m.options + " -o " + m.name + " " + c.options + " 2>&1");
            ASSERT_EQ(run.status, 0) << what << ": " << run.out;
            const std::string movie = folder + "/" + m.name;
            EXPECT_EQ(PicturesShown(DecodeAsShownByFfmpeg(movie, 16, 16, c.rate)), c.shown) << what;
            EXPECT_NEAR(FfprobeDuration(movie), c.seconds, 0.001) << what;
            // The AVI's empty samples are what GStreamer must take as frames;
            // Matroska repeats the frames themselves.
            if (std::string(m.name).ends_with(".avi")) {
                EXPECT_NEAR(GStreamerEndTime(movie), c.seconds, 0.001) << what;
            }
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sw::testing
