#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avi/FourCC.h"
#include "cli/CliOptions.h"

namespace sw::cli {
namespace {

using Args = std::vector<std::string>;

TEST(CliOptions, DefaultsAreTheWizards) {
    const ParsedArguments parsed = ParseArguments({"--dir", "pics", "out.avi"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const CliOptions& o = *parsed.options;
    EXPECT_EQ(o.source, CliOptions::Source::Directory);
    EXPECT_EQ(o.directory, "pics");
    EXPECT_EQ(o.output, "out.avi");
    EXPECT_EQ(o.frameMs, 40);
    EXPECT_EQ(o.bitsPerPixel, 8);
    EXPECT_EQ(o.palette, "16");
    EXPECT_FALSE(o.codec);
    EXPECT_FALSE(o.name);
}

TEST(CliOptions, EveryOptionIsTaken) {
    const ParsedArguments parsed =
        ParseArguments({"--strip", "s.bmp", "--cells", "4x3", "--ms", "125", "--name", "Clip",
                        "--bpp", "24", "--codec", "DIB", "--palette", "my.pal", "o.avi"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const CliOptions& o = *parsed.options;
    EXPECT_EQ(o.source, CliOptions::Source::Strip);
    EXPECT_EQ(o.stripFile, "s.bmp");
    EXPECT_EQ(o.cellsX, 4);
    EXPECT_EQ(o.cellsY, 3);
    EXPECT_EQ(o.frameMs, 125);
    EXPECT_EQ(o.name, "Clip");
    EXPECT_EQ(o.bitsPerPixel, 24);
    EXPECT_EQ(o.codec, avi::FourCCFromString("DIB "));  // short codes are padded
    EXPECT_EQ(o.palette, "my.pal");
    EXPECT_TRUE(ParseArguments({"--list-codecs"}).options->listCodecs);
    EXPECT_TRUE(ParseArguments({"--help"}).help);
}

TEST(CliOptions, ArgumentsThatCannotBeUsedAreRefused) {
    const Args cases[] = {
        {},
        {"out.avi"},
        {"--dir", "d"},
        {"--dir", "d", "--strip", "s.bmp", "--cells", "1x1", "o.avi"},
        {"--strip", "s.bmp", "o.avi"},
        {"--dir", "d", "--cells", "2x2", "o.avi"},
        {"--strip", "s.bmp", "--cells", "0x2", "o.avi"},
        {"--strip", "s.bmp", "--cells", "2", "o.avi"},
        {"--strip", "s.bmp", "--cells", "2x-1", "o.avi"},
        {"--dir", "d", "--ms", "0", "o.avi"},
        {"--dir", "d", "--ms", "fast", "o.avi"},
        {"--dir", "d", "--bpp", "16", "o.avi"},
        {"--dir", "d", "--codec", "TOOLONG", "o.avi"},
        {"--dir", "d", "--codec", "", "o.avi"},
        {"--dir", "d", "--palette", "", "o.avi"},
        {"--dir", "d", "--colour", "red", "o.avi"},
        {"--dir", "d", "a.avi", "b.avi"},
        {"--dir", "d", "o.avi", "--ms"},
        {"--list-codecs", "o.avi"},
    };
    for (const Args& args : cases) {
        std::string joined;
        for (const std::string& a : args) joined += a + " ";
        const ParsedArguments parsed = ParseArguments(args);
        EXPECT_FALSE(parsed.options) << joined;
        EXPECT_FALSE(parsed.error.empty()) << joined;
    }
}

TEST(CliOptions, DefaultStreamNameIsTheOutputsBaseName) {
    EXPECT_EQ(DefaultStreamName("movies/Orvalis.AVI"), "Orvalis");
    EXPECT_EQ(DefaultStreamName("clip"), "clip");
    EXPECT_EQ(DefaultStreamName("a.b.avi"), "a.b");
    EXPECT_EQ(DefaultStreamName("dir.x/.avi"), ".avi");
    EXPECT_EQ(DefaultStreamName(std::string(70, 'n') + ".avi"), std::string(64, 'n'));
    std::string accented;
    for (int i = 0; i < 70; ++i) accented += "\xC3\xA9";
    std::string expected;
    for (int i = 0; i < 32; ++i) expected += "\xC3\xA9";  // 64 bytes, no character split
    EXPECT_EQ(DefaultStreamName(accented + ".avi"), expected);
    EXPECT_EQ(DefaultStreamName("x" + accented + ".avi"), "x" + expected.substr(0, 62));
}

}  // namespace
}  // namespace sw::cli
