/*
 * Checks how ParseArguments settles a movie's container, codec, depth and palette from the command
 * line alone, without running the program or writing a movie. An accepted command line yields
 * options, whose fields are compared with the expected choice; a refused one yields no options and
 * an error, which is compared word for word. Changing a default or the wording of a message
 * therefore means changing the tables here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CliOptions.h"

namespace sw::cli {
namespace {

using container::Format;

// A space follows every argument, the last one included, so a parse error streamed after the text
// stays apart from it.
std::string Joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += arg + " ";
    return text;
}

// The output's extension picks the container (--format overrides it), each
// with its default codec and depth; AVI stays the choice for names without
// an extension and for standard output.
TEST(ContainerChoice, TheExtensionOrFormatPicksContainerCodecAndDepth) {
    // Besides the plain defaults, the rows pin some finer rules: o.MP4 counts as .mp4 and HEVC is
    // stored as hevc, so case does not matter in either. Only GIF changes the default palette to
    // optimal, and an explicit websafe still wins over that. In my.frames/movie the dot belongs to
    // the folder, so the name has no extension and the movie is an AVI.
    const struct {
        std::vector<std::string> args;
        Format format;
        std::string codec;
        int32_t bits;
        std::string palette;
    } cases[] = {
        {{"--dir", "d", "o.avi"}, Format::Avi, "", 8, "16"},
        {{"--dir", "d", "movie"}, Format::Avi, "", 8, "16"},
        {{"--dir", "d", "-o", "-"}, Format::Avi, "", 8, "16"},
        {{"--dir", "d", "o.MP4"}, Format::Mp4, "h264", 24, "16"},
        {{"--dir", "d", "o.m4v", "--codec", "HEVC"}, Format::Mp4, "hevc", 24, "16"},
        {{"--dir", "d", "o.mkv"}, Format::Matroska, "ffv1", 24, "16"},
        {{"--dir", "d", "o.webm"}, Format::WebM, "vp9", 24, "16"},
        {{"--dir", "d", "o.gif"}, Format::Gif, "gif", 8, "optimal"},
        {{"--dir", "d", "o.gif", "--palette", "websafe"}, Format::Gif, "gif", 8, "websafe"},
        {{"--dir", "d", "o.apng"}, Format::Apng, "apng", 24, "16"},
        {{"--dir", "d", "o.webp", "--quality", "80"}, Format::WebP, "webp", 24, "16"},
        {{"--dir", "d", "--format", "gif", "-o", "-"}, Format::Gif, "gif", 8, "optimal"},
        {{"--dir", "d", "--format", "avi", "o.mp4"}, Format::Avi, "", 8, "16"},
        {{"--dir", "d", "my.frames/movie"}, Format::Avi, "", 8, "16"},
    };
    for (const auto& c : cases) {
        const ParsedArguments parsed = ParseArguments(c.args);
        // Reading the fields below needs options to be present, so a refused row ends the test
        // here and prints its error.
        ASSERT_TRUE(parsed.options) << Joined(c.args) << parsed.error;
        EXPECT_EQ(parsed.options->format, c.format) << Joined(c.args);
        // The empty codec in the AVI rows is a filler that is not compared; for AVI only format,
        // depth and palette are checked.
        if (c.format != Format::Avi) {
            EXPECT_EQ(parsed.options->codecText, c.codec) << Joined(c.args);
        }
        EXPECT_EQ(parsed.options->bitsPerPixel, c.bits) << Joined(c.args);
        EXPECT_EQ(parsed.options->palette, c.palette) << Joined(c.args);
    }
}

// Choices no movie can be made of are refused before anything is written,
// naming what to change.
TEST(ContainerChoice, ImpossibleChoicesAreRefusedWithWhatToChange) {
    // The number rows sit just outside the accepted ranges: 0 and 101 for a quality of 1 to 100,
    // and -1 for a loop count of 0 to 65535. The -1 also shows that a value starting with a dash
    // is still taken as the option's value. In the last row no option names the output, so the
    // last plain name, b.bmp, would become it.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--dir", "d", "--format", "mov", "o.avi"},
         "--format \"mov\" is not avi, mp4, mkv, webm, gif, apng or webp"},
        {{"--dir", "d", "--codec", "h264", "o.gif"},
         "H.264 cannot be written into an animated GIF; choose one of: gif."},
        {{"--dir", "d", "--codec", "ffv1", "o.webm"},
         "FFV1 cannot be written into a WebM video; choose one of: vp9, av1."},
        {{"--dir", "d", "--codec", "MRLE", "o.mp4"},
         "MRLE cannot be written into an MP4 video; choose one of: h264, hevc."},
        {{"--dir", "d", "--bpp", "8", "o.mp4"}, "H.264 takes 24-bit frames only, not 8-bit."},
        {{"--dir", "d", "--bpp", "24", "o.gif"}, "GIF takes 8-bit frames only, not 24-bit."},
        {{"--dir", "d", "--quality", "50", "o.mkv"}, "--quality does not apply to FFV1, which is lossless"},
        {{"--dir", "d", "--quality", "50", "o.avi"},
         "--quality does not apply to MS-RLE, which takes no quality; it goes with MP4, Matroska, WebM "
         "and WebP movies and with the compressors that take one: MJPG, H264 or XVID"},
        {{"--dir", "d", "--codec", "CRAM", "--bpp", "24", "--quality", "50", "o.avi"},
         "--quality does not apply to MS Video 1, which takes no quality; it goes with MP4, Matroska, "
         "WebM and WebP movies and with the compressors that take one: MJPG, H264 or XVID"},
        {{"--dir", "d", "--quality", "0", "o.mp4"}, "--quality \"0\" is not a whole number from 1 to 100"},
        {{"--dir", "d", "--quality", "101", "o.mp4"}, "--quality \"101\" is not a whole number from 1 to 100"},
        {{"--dir", "d", "--loop", "2", "o.mp4"}, "--loop goes with GIF, APNG and WebP movies"},
        {{"--dir", "d", "--loop", "-1", "o.gif"}, "--loop \"-1\" is not a whole number from 0 to 65535"},
        {{"a.bmp", "b.bmp"}, "b.bmp would be the output: end the movie's name in .avi or give it with -o"},
    };
    for (const auto& c : cases) {
        const ParsedArguments parsed = ParseArguments(c.args);
        // These checks do not stop the loop, so one run reports every row that fails.
        EXPECT_FALSE(parsed.options) << Joined(c.args);
        EXPECT_EQ(parsed.error, c.error) << Joined(c.args);
    }
}

// An extension no format has is refused with the formats there are, unless
// --format says what to write; a name without an extension is plainly an AVI.
TEST(ContainerChoice, AnUnknownExtensionIsRefusedUnlessAFormatIsGiven) {
    // The folder's name has a dot too, yet the message must quote .mov, the extension of the last
    // part of the path, and not anything from clips.v2.
    const ParsedArguments parsed = ParseArguments({"--dir", "d", "clips.v2/o.mov"});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error,
              "no movie format has the extension .mov of clips.v2/o.mov; end the name in .avi, .mp4, "
              ".m4v, .mkv, .webm, .gif, .apng or .webp, or give --format avi, mp4, mkv, webm, gif, "
              "apng or webp");
    // With --format given the unknown extension no longer matters, and the same path is accepted
    // as it stands.
    const ParsedArguments given = ParseArguments({"--dir", "d", "--format", "avi", "clips.v2/o.mov"});
    ASSERT_TRUE(given.options) << given.error;
    EXPECT_EQ(given.options->format, Format::Avi);
    // Without the .mov the only dot left is the folder's, which must not be read as an extension
    // .v2/o and refused.
    const ParsedArguments bare = ParseArguments({"--dir", "d", "clips.v2/o"});
    ASSERT_TRUE(bare.options) << bare.error;
    EXPECT_EQ(bare.options->format, Format::Avi);
}

}  // namespace
}  // namespace sw::cli
