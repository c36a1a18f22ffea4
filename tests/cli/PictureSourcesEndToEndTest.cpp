#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "MagickFiles.h"

namespace sw::testing {
namespace {

// One frame per format, each from its own picture, made by ImageMagick.
struct Frame {
    const char* name;
    const char* options;
    int tolerance;  // JPEG: the two decoders' rounding differs by up to 3
};

const Frame kFrames[] = {
    {"f01.png", "-alpha set -channel A -fx 'i/w' +channel -depth 8", 1},  // alpha over black
    {"f02.jpg", "-quality 92", 3},
    {"f03.tif", "-depth 8 -compress lzw", 0},
    {"f04.webp", "-define webp:lossless=true", 0},
    {"f05.gif", "-colors 100", 0},
    {"f06.bmp", "-alpha off -depth 8", 0},
    {"f10.png", "-depth 16", 1},  // natural order: after f06
};

TEST(PictureSourcesEndToEndTest, MixedDirectoryMakesAnUncompressedMovieOfTheirPixels) {
    const std::string folder = MakeTempDirectory("mixed");
    std::filesystem::create_directory(folder + "/pics");
    std::vector<Picture> expected;
    for (size_t i = 0; i < std::size(kFrames); ++i) {
        const std::string path = folder + "/pics/" + kFrames[i].name;
        Convert("-seed " + std::to_string(i + 1) + " -size 33x21 plasma:fractal " +
                kFrames[i].options + " '" + path + "'");
        expected.push_back(ReadWithImageMagick(path));
    }
    std::filesystem::create_directory(folder + "/pics/sub.png");  // folders are not frames
    const CommandResult run = RunCommand("cd '" + folder + "' && '" STILLWEAVE_CLI
                                         "' --dir pics --bpp 24 --codec 'DIB ' movie.avi 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<Picture> decoded = DecodeWithFfmpeg(folder + "/movie.avi", 33, 21);
    ASSERT_EQ(decoded.size(), std::size(kFrames));
    for (size_t i = 0; i < decoded.size(); ++i) {
        EXPECT_LE(LargestDifference(decoded[i], expected[i]), kFrames[i].tolerance)
            << kFrames[i].name;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sw::testing
