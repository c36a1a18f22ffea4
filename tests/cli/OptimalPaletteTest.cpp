#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// Without stamps the analysis sees the very frames it saw before they
// existed, sampled alike from a movie longer than its sample: the same
// palette, the same bytes, kept as their hash.
TEST_F(OptimalPaletteRun, AMovieWithoutStampsKeepsItsBytes) {
    for (uint32_t i = 0; i < 130; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/s%04u.bmp", i);
        WriteBmpFile(folder_ + "/pics" + name, SmoothPicture(64, 36, i));
    }
    ASSERT_EQ(Run("--dir pics --bpp 8 --palette optimal --name x --codec 'DIB ' smooth.avi").status, 0);
    const CommandResult hash = RunCommand("sha256sum '" + folder_ + "/smooth.avi'");
    EXPECT_EQ(hash.out.substr(0, 64), "fb2b4a392280471a4beaa103be031bf06739a0992273622294421d4110af80b2");
}

// Dark pictures of three colours, every other one a quarter brighter, more
// of them than the analysis looks at: it skips some.
constexpr int32_t kDarkWidth = 160;
constexpr int32_t kDarkHeight = 90;
constexpr int kDarkPictures = 130;

void WriteDarkPictures(const std::string& folder) {
    for (int i = 0; i < kDarkPictures; ++i) {
        const int level = i % 2 ? 5 : 4;
        Picture picture{kDarkWidth, kDarkHeight, std::vector<uint8_t>(size_t(kDarkWidth) * kDarkHeight * 3)};
        for (int32_t y = 0; y < kDarkHeight; ++y) {
            for (int32_t x = 0; x < kDarkWidth; ++x) {
                uint8_t* bgr = &picture.bgr[(size_t(y) * kDarkWidth + x) * 3];
                const bool left = x < kDarkWidth / 2, low = y >= kDarkHeight / 2;
                bgr[0] = uint8_t(level * (left ? 4 : 8));
                bgr[1] = uint8_t(level * (low ? 9 : 3));
                bgr[2] = uint8_t(level * (left ? 7 : 2));
            }
        }
        char name[32];
        std::snprintf(name, sizeof name, "/d%04d.bmp", i);
        WriteBmpFile(folder + name, picture);
    }
}

int Distance(const uint8_t* a, const uint8_t* b) {
    int largest = 0;
    for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(int(a[c]) - int(b[c])));
    return largest;
}

// The optimal palette is made from the frames as they are written: a stamp
// or watermark that alone brings its colour keeps it, and deflickered frames
// keep their evened-out colours (the pictures' own levels would be a quarter
// off). The movie at 24 bits shows what each pixel should come back as.
TEST_F(OptimalPaletteRun, ThePaletteSeesTheFramesAsWritten) {
    WriteDarkPictures(folder_ + "/pics");
    Convert("-size 40x24 xc:'rgb(0,255,255)' -depth 8 '" + folder_ + "/mark.png'");
    const auto white = [](const uint8_t* bgr) { return bgr[0] >= 250 && bgr[1] >= 250 && bgr[2] >= 250; };
    const auto cyan = [](const uint8_t* bgr) { return bgr[0] >= 250 && bgr[1] >= 250 && bgr[2] <= 5; };
    const struct {
        const char* label;
        const char* options;
        bool (*marked)(const uint8_t* bgr);  // the pixels only the stamp or watermark brings
        const char* paletted;                // an 8-bit movie of the optimal palette
        int plainTolerance;                  // GIF keeps a colour within 7 levels of the one shown
    } cases[] = {
        {"white text", "--stamp NOON --stamp-size 0.3 --stamp-position top-left", white,
         "--codec 'DIB ' --bpp 8 --palette optimal paletted.avi", 2},
        {"cyan watermark", "--watermark mark.png --watermark-opacity 1", cyan, "--codec 'DIB ' --bpp 8 --palette optimal paletted.avi",
         2},
        {"deflickered, white text", "--deflicker --stamp frame --stamp-size 0.3 --stamp-position top-left", white,
         "--codec 'DIB ' --bpp 8 --palette optimal paletted.avi", 2},
        {"GIF, its own optimal palette", "--stamp NOON --stamp-size 0.3 --stamp-position top-left", white,
         "paletted.gif", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string common = std::string("--dir pics ") + c.options;
        ASSERT_EQ(Run(common + " --codec 'DIB ' --bpp 24 full.avi").status, 0);
        const CommandResult run = Run(common + " " + c.paletted);
        ASSERT_EQ(run.status, 0) << run.out;
        const std::vector<Picture> full = DecodeWithFfmpeg(folder_ + "/full.avi", kDarkWidth, kDarkHeight);
        const std::string movie = std::string(c.paletted).substr(std::string(c.paletted).rfind(' ') + 1);
        const std::vector<Picture> paletted = DecodeWithFfmpeg(folder_ + "/" + movie, kDarkWidth, kDarkHeight);
        ASSERT_EQ(full.size(), size_t(kDarkPictures));
        ASSERT_EQ(paletted.size(), size_t(kDarkPictures));
        int marked = 0, markedOff = 0, plainOff = 0;
        for (size_t f = 0; f < full.size(); ++f) {
            for (int32_t y = 0; y < kDarkHeight; ++y) {
                for (int32_t x = 0; x < kDarkWidth; ++x) {
                    const int off = Distance(full[f].At(x, y), paletted[f].At(x, y));
                    if (c.marked(full[f].At(x, y))) {
                        ++marked;
                        markedOff = std::max(markedOff, off);
                    } else if (y >= kDarkHeight / 2) {  // below the stamp and the watermark
                        plainOff = std::max(plainOff, off);
                    }
                }
            }
        }
        EXPECT_GT(marked, 0);
        EXPECT_LE(markedOff, 12) << "the stamp's colour is missing from the palette";
        EXPECT_LE(plainOff, c.plainTolerance) << "the frames' own colours are off";
    }
}

}  // namespace
}  // namespace sw::testing
