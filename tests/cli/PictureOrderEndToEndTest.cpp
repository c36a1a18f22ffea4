#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "MagickFiles.h"

namespace sw::testing {
namespace {

// A flat picture whose red level names it, with a capture time (none when
// empty) and a file date, both local time.
struct Shot {
    const char* name;
    int red;
    const char* taken;     // DateTimeOriginal
    const char* subSecond;  // SubSecTimeOriginal
    const char* fileDate;  // for touch -d
};

// Names run against capture times; d.jpg shares b.jpg's second but is later
// within it; c.jpg has no capture time and sits between by its file date.
const Shot kShots[] = {
    {"a.jpg", 40, "2024:05:01 12:00:03", "", "2024-05-01 11:00:00"},
    {"b.jpg", 100, "2024:05:01 12:00:01", "2", "2024-05-01 11:00:03"},
    {"c.jpg", 160, "", "", "2024-05-01 12:00:02"},
    {"d.jpg", 220, "2024:05:01 12:00:01", "25", "2024-05-01 11:00:01"},
};

void MakeShots(const std::string& folder) {
    for (const Shot& shot : kShots) {
        const std::string path = folder + "/shots/" + shot.name;
        Convert("-size 16x16 'xc:rgb(" + std::to_string(shot.red) + ",0,0)' -quality 100 '" + path +
                "'");
        if (*shot.taken) TagCaptureTime(path, shot.taken, shot.subSecond);
        ASSERT_EQ(RunCommand("touch -d '" + std::string(shot.fileDate) + "' '" + path + "'").status, 0);
    }
}

TEST(PictureOrderEndToEnd, ByCaptureTimeByFileDateAndReversed) {
    const std::string folder = MakeTempDirectory("order");
    std::filesystem::create_directory(folder + "/shots");
    MakeShots(folder);
    const char* undated =
        "stillweave-cli: 1 picture has no capture time; it is placed by its file date: ";
    const struct {
        const char* options;
        std::vector<int> reds;
        bool warns;
    } cases[] = {
        {"--dir shots", {40, 100, 160, 220}, false},  // by name, as today
        {"--dir shots --sort taken", {100, 220, 160, 40}, true},
        {"--sort taken --reverse shots/*.jpg", {40, 160, 220, 100}, true},
        {"--dir shots --sort modified", {40, 220, 100, 160}, false},
        {"--sort given shots/d.jpg shots/a.jpg", {220, 40}, false},
    };
    for (const auto& c : cases) {
        const CommandResult run =
            RunCommand("cd '" + folder + "' && '" STILLWEAVE_CLI "' -y -q --bpp 24 --codec 'DIB ' " +
                       c.options + " -o movie.avi 2>&1");
        ASSERT_EQ(run.status, 0) << c.options << ": " << run.out;
        const std::string warning = std::string(undated) + "shots/c.jpg\n";
        EXPECT_EQ(run.out, c.warns ? warning : "") << c.options;
        const std::vector<Picture> frames = DecodeWithFfmpeg(folder + "/movie.avi", 16, 16);
        ASSERT_EQ(frames.size(), c.reds.size()) << c.options;
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_NEAR(frames[i].At(8, 8)[2], c.reds[i], 3) << c.options << ": frame " << i;
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sw::testing
