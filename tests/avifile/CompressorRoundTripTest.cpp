#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "Movies.h"
#include "RiffReader.h"
#include "Tools.h"
#include "platform/vcm/FourCCs.h"
#include "platform/vcm/Vcm.h"

namespace {

using namespace sw::testing;
using sw::vcm::MakeCode;

struct Expectation {
    std::set<uint16_t> depths;
    double minPsnr;  // infinity: every pixel exact
    bool anySize;    // takes every width and height, odd ones too
};

// What each installed compressor must take and give back. The lossy floors
// are well above what a flipped, shifted or mis-coloured picture scores
// (under 15 dB) on these test frames, whose sharp red detail is hard for
// subsampled chroma.
const std::map<std::string, Expectation>& Expectations() {
    static const std::map<std::string, Expectation> expectations = {
        {"MRLE", {{8}, INFINITY, true}},      {"MJPG", {{24}, 28, true}},
        {"ZMBV", {{8, 24}, INFINITY, true}},  {"MPNG", {{8, 24}, INFINITY, true}},
        {"FFV1", {{24}, INFINITY, true}},     {"HFYU", {{24}, INFINITY, true}},
        {"H264", {{24}, 27, false}},          {"XVID", {{24}, 27, false}},
        {"CRAM", {{24}, 26, false}},          {"cvid", {{24}, 26, false}},
        {"DIB ", {{8, 24}, INFINITY, true}},
    };
    return expectations;
}

std::vector<uint32_t> InstalledHandlers() {
    std::vector<uint32_t> handlers;
    sw::vcm::ICINFO info{};
    for (uint32_t i = 0; sw::vcm::ICInfo(MakeCode("vidc"), i, &info) != 0; ++i) {
        handlers.push_back(info.fccHandler);
    }
    return handlers;
}

std::vector<uint8_t> ExpectedMovie(const MovieRecipe& recipe) {
    std::vector<uint8_t> all;
    for (int n = 0; n < recipe.frames; ++n) {
        const auto made =
            recipe.frameMaker ? recipe.frameMaker(n) : MakeFrame(recipe.bits, recipe.width, recipe.height, n);
        const auto frame = ToTopDownBgr(made, recipe.bits, recipe.width, recipe.height);
        all.insert(all.end(), frame.begin(), frame.end());
    }
    return all;
}

MovieRecipe RecipeFor(const TempFolder& folder, uint32_t handler, uint16_t bits, int32_t width,
                  int32_t height) {
    MovieRecipe recipe;
    recipe.handler = handler;
    recipe.bits = bits;
    recipe.width = width;
    recipe.height = height;
    recipe.frames = 5;
    recipe.name = "Round trip " + CodeText(handler);
    recipe.path = folder.File(CodeText(handler).substr(0, 3) + std::to_string(bits) + "-" +
                            std::to_string(width) + ".avi");
    return recipe;
}

void ExpectPicturesBack(const MovieRecipe& recipe, double minPsnr) {
    const auto decoded = DecodeWithFfmpeg(recipe.path);
    const auto original = ExpectedMovie(recipe);
    ASSERT_EQ(decoded.size(), original.size()) << "ffmpeg decoded another amount";
    if (std::isinf(minPsnr)) {
        EXPECT_TRUE(decoded == original) << "lossless output differs";
    } else {
        EXPECT_GE(Psnr(decoded, original), minPsnr);
    }
}

TEST(CompressorRoundTrip, EveryInstalledCompressorWritesMoviesThatFfmpegAndGStreamerRead) {
    TempFolder folder;
    const std::vector<uint32_t> handlers = InstalledHandlers();
    ASSERT_GE(handlers.size(), 3u);
    for (uint32_t handler : handlers) {
        const std::string code = CodeText(handler);
        ASSERT_TRUE(Expectations().count(code)) << "no expectation for " << code;
        const Expectation& expected = Expectations().at(code);
        for (uint16_t bits : {uint16_t(8), uint16_t(24)}) {
            SCOPED_TRACE(code + " at " + std::to_string(bits) + " bits");
            const MovieRecipe recipe = RecipeFor(folder, handler, bits, 64, 48);
            const MovieResult result = WriteMovie(recipe);
            if (expected.depths.count(bits) == 0) {
                EXPECT_LT(result.setFormat, 0) << "a depth the compressor cannot take";
                continue;
            }
            ASSERT_TRUE(result.Ok()) << std::hex << result.setFormat << ' ' << result.write;
            ExpectPicturesBack(recipe, expected.minPsnr);
            const auto probe = ProbeWithFfprobe(recipe.path);
            EXPECT_EQ(probe.at("nb_read_frames"), "5");
            EXPECT_EQ(probe.at("r_frame_rate"), "25/1");
            EXPECT_EQ(probe.count("title") ? probe.at("title") : "", recipe.name);
            // Run-length and uncompressed frames are named by their format's
            // compression number, not a code.
            const std::string tag = code == "MRLE"   ? "[1][0][0][0]"
                                    : code == "DIB " ? "[0][0][0][0]"
                                                     : code;
            EXPECT_EQ(probe.at("codec_tag_string"), tag);
            if (code == "H264" && !HasGStreamerElement("h264parse")) {
                // Decoding H.264 from AVI needs the parser of gstreamer1.0-plugins-bad.
                EXPECT_TRUE(DemuxWithGStreamer(recipe.path));
                continue;
            }
            EXPECT_EQ(DecodeWithGStreamer(recipe.path),
                      5LL * recipe.height * ((recipe.width * 3 + 3) / 4 * 4))
                << "GStreamer";
        }
    }
}

// Tiny and odd frame sizes: a compressor either refuses the format when it is
// set, or every frame comes back right.
TEST(CompressorRoundTrip, OddWidthsAreEncodedCorrectlyOrRefusedAtTheFormat) {
    TempFolder folder;
    for (uint32_t handler : InstalledHandlers()) {
        const Expectation& expected = Expectations().at(CodeText(handler));
        for (uint16_t bits : expected.depths) {
            for (const auto& [width, height] : {std::pair{1, 1}, {3, 3}, {5, 7}, {7, 2}}) {
                SCOPED_TRACE(CodeText(handler) + " " + std::to_string(bits) + " bits " +
                             std::to_string(width) + "x" + std::to_string(height));
                const MovieRecipe recipe = RecipeFor(folder, handler, uint16_t(bits), width, height);
                const MovieResult result = WriteMovie(recipe);
                if (result.setFormat < 0) {
                    EXPECT_FALSE(expected.anySize) << "refused a size it can take";
                    continue;
                }
                ASSERT_TRUE(result.Ok()) << std::hex << result.write;
                if (std::isinf(expected.minPsnr)) {
                    ExpectPicturesBack(recipe, INFINITY);
                } else {
                    // Subsampled chroma makes a picture this small a poor
                    // measure of quality; it must still decode in full.
                    EXPECT_EQ(DecodeWithFfmpeg(recipe.path).size(), size_t(5 * width * height * 3));
                }
            }
        }
    }
}

// Most of the picture stands still while a box moves: run-length delta frames
// skip the still parts, and both readers must keep them from frame to frame.
TEST(CompressorRoundTrip, RunLengthDeltaFramesKeepTheStillParts) {
    TempFolder folder;
    MovieRecipe recipe = RecipeFor(folder, MakeCode("MRLE"), 8, 61, 40);
    recipe.frames = 30;  // past the key-frame interval
    recipe.frameMaker = [](int n) {
        std::vector<uint8_t> frame = MakeFrame(8, 61, 40, 0);
        for (int32_t y = 10; y < 20; ++y) {
            for (int32_t x = n; x < n + 8; ++x) {
                frame[size_t(y) * 64 + size_t(x)] = uint8_t(240 + n % 10);
            }
        }
        return frame;
    };
    ASSERT_TRUE(WriteMovie(recipe).Ok());
    const auto top = ReadRiff(recipe.path);
    const auto chunks = top.at(0).Find("movi")->FindAll("00dc");
    ASSERT_EQ(chunks.size(), 30u);
    EXPECT_LT(chunks[1]->size * 4, chunks[0]->size) << "a delta frame carries only the box";
    const RiffNode* idx1 = top.at(0).Find("idx1");
    for (size_t i = 0; i < chunks.size(); ++i) {
        EXPECT_EQ(idx1->U32(i * 16 + 4) != 0, i % 25 == 0) << "key frames at 0 and 25: " << i;
    }
    ExpectPicturesBack(recipe, INFINITY);
    EXPECT_EQ(DecodeWithGStreamer(recipe.path), 30LL * 40 * ((61 * 3 + 3) / 4 * 4));
}

}  // namespace
