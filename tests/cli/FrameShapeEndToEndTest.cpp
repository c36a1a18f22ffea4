#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "MagickFiles.h"

namespace sw::testing {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelOf(const Picture& picture, int32_t x, int32_t y) {
    const uint8_t* bgr = picture.At(x, y);
    return {bgr[2], bgr[1], bgr[0]};
}

bool Near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

std::string Shown(Rgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::string MakeMovie(const std::string& folder, const std::string& options,
                      const std::string& pictures) {
    const CommandResult run = RunCommand("cd '" + folder + "' && '" STILLWEAVE_CLI
                                         "' -y -q --bpp 24 --codec 'DIB ' " + options +
                                         " -o movie.avi " + pictures + " 2>&1");
    EXPECT_EQ(run.status, 0) << options << ": " << run.out;
    return folder + "/movie.avi";
}

// A landscape, a portrait and a small picture, each of one colour, into a
// 1280x720 frame: a corner and the centre after ffmpeg decodes the movie.
TEST(FrameShapeEndToEnd, FitModesOnLandscapePortraitAndSmallPictures) {
    const std::string folder = MakeTempDirectory("fit");
    const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
    Convert("-size 1600x800 xc:red '" + folder + "/a.png'");  // wider than the frame
    Convert("-size 300x600 xc:lime '" + folder + "/b.png'");  // portrait
    Convert("-size 64x36 xc:blue '" + folder + "/c.png'");    // smaller, the frame's aspect
    const struct {
        const char* options;
        // Per picture: the pixel at (4, 4), at (640, 360), and at (4, 360).
        Rgb corner[3], centre[3], leftMiddle[3];
    } cases[] = {
        {"--size 1280x720 --background white",
         {white, white, blue},
         {red, green, blue},
         {red, white, blue}},
        {"--size 720p --fit cover", {red, green, blue}, {red, green, blue}, {red, green, blue}},
        {"--size 1280x720 --fit stretch", {red, green, blue}, {red, green, blue}, {red, green, blue}},
        {"--size 1280x720 --fit none --background white",
         {red, green, blue},
         {red, white, white},
         {red, green, white}},
    };
    for (const auto& c : cases) {
        const std::vector<Picture> frames =
            DecodeWithFfmpeg(MakeMovie(folder, c.options, "a.png b.png c.png"), 1280, 720);
        ASSERT_EQ(frames.size(), 3u) << c.options;
        for (size_t i = 0; i < 3; ++i) {
            const Rgb corner = PixelOf(frames[i], 4, 4);
            const Rgb centre = PixelOf(frames[i], 640, 360);
            const Rgb left = PixelOf(frames[i], 4, 360);
            EXPECT_TRUE(Near(corner, c.corner[i])) << c.options << " #" << i << ": " << Shown(corner);
            EXPECT_TRUE(Near(centre, c.centre[i])) << c.options << " #" << i << ": " << Shown(centre);
            EXPECT_TRUE(Near(left, c.leftMiddle[i])) << c.options << " #" << i << ": " << Shown(left);
        }
    }
    std::filesystem::remove_all(folder);
}

// Pixel art at 4x: every pixel a 4x4 block, as ImageMagick samples it; a
// strip's cells go through the same step.
TEST(FrameShapeEndToEnd, NearestAtFourTimesIsImageMagicksSample) {
    const std::string folder = MakeTempDirectory("sample");
    Convert("-seed 5 -size 16x12 plasma:fractal -depth 8 '" + folder + "/sprite.png'");
    Convert("'" + folder + "/sprite.png' -sample 400% -depth 8 '" + folder + "/big.png'");
    Convert("-seed 6 -size 16x12 plasma:fractal -depth 8 '" + folder + "/other.png'");
    Convert("'" + folder + "/sprite.png' '" + folder + "/other.png' +append -depth 8 '" + folder +
            "/sheet.png'");
    Convert("'" + folder + "/other.png' -sample 400% -depth 8 '" + folder + "/big2.png'");
    const Picture first = ReadWithImageMagick(folder + "/big.png");
    const Picture second = ReadWithImageMagick(folder + "/big2.png");
    for (const char* source : {"sprite.png other.png", "--strip sheet.png --cells 2x1"}) {
        const std::vector<Picture> frames = DecodeWithFfmpeg(
            MakeMovie(folder, "--scale 4x --scale-filter nearest", source), 64, 48);
        ASSERT_EQ(frames.size(), 2u) << source;
        EXPECT_EQ(frames[0], first) << source;
        EXPECT_EQ(frames[1], second) << source;
    }
    std::filesystem::remove_all(folder);
}

// A large JPEG is decoded at a reduced size before Lanczos takes it to the
// frame: the result stays that of scaling the whole picture.
TEST(FrameShapeEndToEnd, ReducedJpegDecodingKeepsThePicture) {
    const std::string folder = MakeTempDirectory("jpeg");
    Convert("-seed 7 -size 240x160 plasma:fractal -blur 0x2 -resize 1600x1200! -quality 95 '" +
            folder + "/shot.jpg'");
    Convert("'" + folder + "/shot.jpg' -filter Lanczos -resize 320x240! -depth 8 '" + folder +
            "/expected.png'");
    const std::vector<Picture> frames =
        DecodeWithFfmpeg(MakeMovie(folder, "--size 320x240", "shot.jpg"), 320, 240);
    ASSERT_EQ(frames.size(), 1u);
    const Picture expected = ReadWithImageMagick(folder + "/expected.png");
    ASSERT_EQ(frames[0].bgr.size(), expected.bgr.size());
    double difference = 0;
    for (size_t i = 0; i < expected.bgr.size(); ++i) {
        difference += std::abs(int(frames[0].bgr[i]) - int(expected.bgr[i]));
    }
    EXPECT_LT(difference / double(expected.bgr.size()), 1.5);  // a level and a half on average
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sw::testing
