#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "MagickFiles.h"
#include "cli/CliOptions.h"

namespace sw::testing {
namespace {

using cli::ParseArguments;

TEST(OptimalPaletteOptions, ColourCountsAndDitheringsAreChecked) {
    const struct {
        std::vector<std::string> arguments;
        int32_t colours;
        quantise::Dithering dither;
        const char* error;  // part of the refusal, or null
    } cases[] = {
        {{"--palette", "optimal"}, 256, quantise::Dithering::None, nullptr},
        {{"--palette", "optimal:2", "--dither", "fs"}, 2, quantise::Dithering::FloydSteinberg, nullptr},
        {{"--palette=optimal:256", "--dither=ordered"}, 256, quantise::Dithering::Ordered, nullptr},
        {{"--dither", "none"}, 0, quantise::Dithering::None, nullptr},
        {{"--palette", "optimal:1"}, 0, {}, "is not optimal:N with N from 2 to 256 colours"},
        {{"--palette", "optimal:257"}, 0, {}, "is not optimal:N with N from 2 to 256 colours"},
        {{"--palette", "optimal:x"}, 0, {}, "is not optimal:N with N from 2 to 256 colours"},
        {{"--dither", "random"}, 0, {}, "is not none, fs or ordered"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"--dir", "pics"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        arguments.push_back("out.avi");
        const cli::ParsedArguments parsed = ParseArguments(arguments);
        if (c.error) {
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
            continue;
        }
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->optimalColours, c.colours);
        EXPECT_EQ(parsed.options->dither, c.dither);
    }
}

class OptimalPaletteRun : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = MakeTempDirectory("optimal");
        std::filesystem::create_directory(folder_ + "/pics");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    CommandResult Run(const std::string& arguments) const {
        return RunCommand("cd '" + folder_ + "' && '" STILLWEAVE_CLI "' -q -y " + arguments +
                          " 2>&1");
    }
    std::string folder_;
};

// Pictures of six colours in all: an optimal palette of six colours holds
// them exactly, so the movie gives every pixel back.
TEST_F(OptimalPaletteRun, FewColoursComeBackExactly) {
    std::vector<Picture> expected;
    for (int i = 0; i < 3; ++i) {
        const std::string path = folder_ + "/pics/p" + std::to_string(i) + ".png";
        Convert("-size 12x8 xc:'rgb(10,200,30)' -fill 'rgb(250,240,5)' -draw 'rectangle 0,0 " +
                std::to_string(3 + i) + ",3' -fill 'rgb(" + std::to_string(60 + 40 * i) +
                ",0,90)' -draw 'point 11,7' -depth 8 '" + path + "'");
        expected.push_back(ReadWithImageMagick(path));
    }
    for (const char* dither : {"none", "fs", "ordered"}) {
        const CommandResult run =
            Run(std::string("--dir pics --palette optimal:6 --dither ") + dither +
                " --codec 'DIB ' movie.avi");
        ASSERT_EQ(run.status, 0) << run.out;
        const std::vector<Picture> decoded = DecodeWithFfmpeg(folder_ + "/movie.avi", 12, 8);
        ASSERT_EQ(decoded.size(), 3u);
        // Exact colours leave no error to spread, whatever the dithering.
        for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(decoded[i] == expected[i]) << dither << " " << i;
    }
}

double MeanOf(const Picture& picture) {
    double sum = 0;
    for (uint8_t v : picture.bgr) sum += v;
    return sum / double(picture.bgr.size());
}

// A flat grey against a black-and-white palette: the nearest colour is
// black everywhere; dithering mixes black and white to the grey's level.
TEST_F(OptimalPaletteRun, DitheringKeepsTheLevelOfAGrey) {
    Convert("-size 64x32 xc:'rgb(100,100,100)' -depth 8 '" + folder_ + "/pics/grey.png'");
    std::ofstream(folder_ + "/mono.pal", std::ios::binary) << "JASC-PAL\n0100\n2\n0 0 0\n255 255 255\n";
    const struct {
        const char* dither;
        double low, high;
    } cases[] = {{"none", 0, 0}, {"fs", 97, 103}, {"ordered", 80, 120}};
    for (const auto& c : cases) {
        const CommandResult run = Run(std::string("--dir pics --palette mono.pal --dither ") +
                                      c.dither + " --codec 'DIB ' grey.avi");
        ASSERT_EQ(run.status, 0) << run.out;
        const std::vector<Picture> decoded = DecodeWithFfmpeg(folder_ + "/grey.avi", 64, 32);
        ASSERT_EQ(decoded.size(), 1u);
        EXPECT_GE(MeanOf(decoded[0]), c.low) << c.dither;
        EXPECT_LE(MeanOf(decoded[0]), c.high) << c.dither;
    }
}

// Without --dither, or with none, the movie is the one it always was: the
// very bytes the program wrote before dithering existed, kept as their hash.
TEST_F(OptimalPaletteRun, NoDitheringIsByteIdentical) {
    WriteBmpFile(folder_ + "/pics/a.bmp", PatternPicture(40, 30, 3));
    const char* const kEarlierMovie = "71e36cb72f4c6309a85a5064a57fba81187d529f4018c9783191381829638478";
    for (const char* dither : {"", " --dither none"}) {
        ASSERT_EQ(Run(std::string("--dir pics --palette websafe --name x --codec 'DIB '") + dither +
                      " plain.avi").status, 0);
        const CommandResult hash = RunCommand("sha256sum '" + folder_ + "/plain.avi'");
        EXPECT_EQ(hash.out.substr(0, 64), kEarlierMovie) << "dithering:" << dither;
    }
}

}  // namespace
}  // namespace sw::testing
