/*
 * Runs the command line program on pictures made by ImageMagick and compares the movie's frames,
 * decoded by ffmpeg, with the pixels ImageMagick reads from the same files. One test mixes formats
 * in a directory, the other passes a shell glob, so both the decoding of each format and the order
 * of the frames are checked. The movies are uncompressed at 24 bits, which leaves the picture
 * decoders as the main source of differences.
 */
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

// Row i is compared with frame i of the movie, so the rows must stay in the natural order of their
// names.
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
        // A fixed seed makes the plasma repeatable, and a different one for each file makes
        // swapped frames show up as differences.
        Convert("-seed " + std::to_string(i + 1) + " -size 33x21 plasma:fractal " +
                kFrames[i].options + " '" + path + "'");
        // Read back from the finished file, not from the plasma, so what JPEG or the reduction to
        // 100 colours loses is already in the expected pixels.
        expected.push_back(ReadWithImageMagick(path));
    }
    std::filesystem::create_directory(folder + "/pics/sub.png");  // folders are not frames
    const CommandResult run =
        RunCommand("cd '" + folder +
                   "' && '" STILLWEAVE_CLI "' --dir pics --bpp 24 --codec 'DIB ' movie.avi 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    // A width of 33 gives rows of 99 bytes, which a DIB pads to 100; a mistake in the padding
    // would skew the picture.
    const std::vector<Picture> decoded = DecodeWithFfmpeg(folder + "/movie.avi", 33, 21);
    ASSERT_EQ(decoded.size(), std::size(kFrames));
    for (size_t i = 0; i < decoded.size(); ++i) {
        EXPECT_LE(LargestDifference(decoded[i], expected[i]), kFrames[i].tolerance)
            << kFrames[i].name;
    }
    std::filesystem::remove_all(folder);
}

// A shell glob of PNG files gives its own order, and --sort natural ours.
TEST(PictureSourcesEndToEndTest, AGlobOfPngFilesInTheGivenOrder) {
    const std::string folder = MakeTempDirectory("glob");
    std::filesystem::create_directory(folder + "/shots");
    const char* names[] = {"f1.png", "f10.png", "f2.png"};  // the glob's order
    std::vector<Picture> pictures;
    for (size_t i = 0; i < std::size(names); ++i) {
        const std::string path = folder + "/shots/" + names[i];
        Convert("-seed " + std::to_string(i + 1) + " -size 12x9 plasma:fractal -depth 8 '" + path +
                "'");
        pictures.push_back(ReadWithImageMagick(path));
    }
    const struct {
        const char* options;
        // The order holds indexes into names: 0, 2, 1 means f1, f2, f10.
        std::vector<size_t> order;
    } cases[] = {{"", {0, 1, 2}}, {"--sort natural", {0, 2, 1}}};
    for (const auto& c : cases) {
        // The second case writes over the first one's movie, hence -y. The glob stands outside the
        // quotes so that the shell expands it, after the cd.
        const CommandResult run =
            RunCommand("cd '" + folder + "' && '" STILLWEAVE_CLI "' -y --bpp 24 --codec DIB " +
                       c.options + " -o movie.avi shots/*.png 2>&1");
        ASSERT_EQ(run.status, 0) << run.out;
        const std::vector<Picture> decoded = DecodeWithFfmpeg(folder + "/movie.avi", 12, 9);
        ASSERT_EQ(decoded.size(), c.order.size()) << c.options;
        for (size_t i = 0; i < decoded.size(); ++i) {
            EXPECT_LE(LargestDifference(decoded[i], pictures[c.order[i]]), 1)
                << c.options << ": frame " << i;
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sw::testing
