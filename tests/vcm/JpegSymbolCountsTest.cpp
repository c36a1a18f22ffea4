#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Movies.h"
#include "platform/vcm/InputFormat.h"
#include "platform/vcm/JpegEncoder.h"
#include "platform/vcm/JpegSymbolCounts.h"

namespace {

using namespace sw::vcm;

// Natural-order position of zigzag coefficient k.
constexpr int kZigzag[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
};

using Symbols = std::map<int, long>;  // symbol -> count, zero counts left out

Symbols NonZero(const JpegSymbolCounts::Counts& counts) {
    Symbols symbols;
    for (size_t s = 0; s < counts.size(); ++s) {
        if (counts[s] != 0) symbols[int(s)] = counts[s];
    }
    return symbols;
}

// Blocks given as zigzag positions and values, with the symbols baseline
// JPEG codes them as: (zero run << 4) + magnitude category, 0xF0 for sixteen
// zeros, 0x00 for the zeros that end a block.
TEST(JpegSymbolCounts, CountsEachBlockAsBaselineJpegCodesIt) {
    struct Case {
        const char* name;
        int lastDc;
        std::map<int, int> zigzag;  // position -> value
        int dcCategory;
        Symbols ac;
    };
    const Case cases[] = {
        {"flat block, DC as before", 40, {{0, 40}}, 0, {{0x00, 1}}},
        {"DC difference of -1000", 500, {{0, -500}}, 10, {{0x00, 1}}},
        {"first AC only", 0, {{0, 1}, {1, -1}}, 1, {{0x01, 1}, {0x00, 1}}},
        {"last coefficient set: no end of block", 0, {{63, 3}}, 0, {{0xF0, 3}, {0xE2, 1}}},
        {"exactly sixteen zeros", 0, {{17, 1}}, 0, {{0xF0, 1}, {0x01, 1}, {0x00, 1}}},
        {"fifteen zeros: no zero-run symbol", 0, {{16, -2}}, 0, {{0xF2, 1}, {0x00, 1}}},
        {"largest AC category", 0, {{5, -1023}, {6, 512}}, 0, {{0x4A, 1}, {0x0A, 1}, {0x00, 1}}},
        {"every coefficient set", 0, {}, 0, {{0x01, 63}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JCOEF block[64] = {};
        if (c.zigzag.empty()) {
            for (int k = 0; k < 64; ++k) block[kZigzag[k]] = JCOEF(k % 2 ? 1 : -1);
            block[0] = 0;
        }
        for (const auto& [k, value] : c.zigzag) block[kZigzag[k]] = JCOEF(value);
        JpegSymbolCounts counts;
        JpegSymbolCounts::Counts dc{}, ac{};
        int lastDc = c.lastDc;
        ASSERT_TRUE(counts.CountBlock(block, lastDc, dc.data(), ac.data()));
        EXPECT_EQ(NonZero(dc), (Symbols{{c.dcCategory, 1}}));
        EXPECT_EQ(NonZero(ac), c.ac);
        EXPECT_EQ(lastDc, block[0]) << "the next block's DC is coded against this one's";
    }
}

TEST(JpegSymbolCounts, RefusesCoefficientsBeyondBaselineRange) {
    for (const auto& [position, value] : {std::pair{0, 2048}, {9, 1024}, {63, -1024}}) {
        JCOEF block[64] = {};
        block[kZigzag[position]] = JCOEF(value);
        JpegSymbolCounts counts;
        JpegSymbolCounts::Counts dc{}, ac{};
        int lastDc = 0;
        EXPECT_FALSE(counts.CountBlock(block, lastDc, dc.data(), ac.data())) << position;
    }
}

// Only what it can count as libjpeg would is taken over; restart markers,
// progressive scans and fixed tables stay with libjpeg.
TEST(JpegSymbolCounts, TakesOverOnlyOneBaselineScanWithOptimisedTables) {
    struct Case {
        const char* name;
        void (*change)(jpeg_compress_struct&);
        bool takenOver;
    };
    const Case cases[] = {
        {"baseline, optimised tables", [](jpeg_compress_struct&) {}, true},
        {"restart markers", [](jpeg_compress_struct& info) { info.restart_interval = 1; }, false},
        {"progressive", [](jpeg_compress_struct& info) { jpeg_simple_progression(&info); }, false},
        {"fixed tables", [](jpeg_compress_struct& info) { info.optimize_coding = FALSE; }, false},
    };
    for (const Case& c : cases) {
        jpeg_compress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        unsigned char* bytes = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&info, &bytes, &size);
        info.image_width = info.image_height = 8;
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        info.optimize_coding = TRUE;
        c.change(info);
        jpeg_start_compress(&info, TRUE);
        JpegSymbolCounts counts;
        EXPECT_EQ(counts.TakeOver(&info), c.takenOver) << c.name;
        jpeg_abort_compress(&info);
        jpeg_destroy_compress(&info);
        free(bytes);
    }
}

InputFormat FormatOf(int32_t width, int32_t height) {
    const auto header = sw::testing::FrameFormat(24, width, height);
    return *ParseInputFormat(header.data(), header.size());
}

// Frames whose coefficients reach every case: noise (large values, every
// category), one colour (nothing but DC), single bright pixels on black
// (long zero runs) and the movie test pattern.
std::vector<uint8_t> FrameOf(const std::string& kind, const InputFormat& input) {
    std::vector<uint8_t> frame(input.frameBytes, 0);
    std::mt19937 random(7);
    for (int32_t y = 0; y < input.height; ++y) {
        uint8_t* row = frame.data() + input.stride * size_t(y);
        for (int32_t x = 0; x < input.width * 3; ++x) {
            if (kind == "noise") row[x] = uint8_t(random());
            if (kind == "flat") row[x] = 0x5A;
            if (kind == "sparse") row[x] = (x / 3 % 8 == 5 && y % 8 == 2) ? 255 : 0;
        }
    }
    if (kind == "pattern") frame = sw::testing::MakeFrame(24, input.width, input.height, 3);
    return frame;
}

// Our counting makes libjpeg's tables: every byte of every frame is the one
// libjpeg's own counting gives, at every quality and at sizes that leave
// part-filled blocks at the edges.
TEST(JpegSymbolCounts, FramesAreByteForByteThoseOfLibjpegsOwnCounting) {
    for (const auto& [width, height] : {std::pair{1, 1}, {33, 17}, {64, 48}, {250, 130}}) {
        const InputFormat input = FormatOf(width, height);
        for (const char* kind : {"noise", "flat", "sparse", "pattern"}) {
            const std::vector<uint8_t> frame = FrameOf(kind, input);
            for (int quality : {1, 50, 85, 100}) {
                SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + kind +
                             " quality " + std::to_string(quality));
                JpegEncoder ours(input, quality, JpegEncoder::SymbolCounting::Ours);
                JpegEncoder library(input, quality, JpegEncoder::SymbolCounting::Library);
                std::vector<uint8_t> fast, reference;
                ASSERT_TRUE(ours.Encode(frame.data(), fast));
                ASSERT_TRUE(library.Encode(frame.data(), reference));
                EXPECT_EQ(fast, reference);
                // Again with the same encoder: nothing of the frame before stays in the counts.
                ASSERT_TRUE(ours.Encode(frame.data(), fast));
                EXPECT_EQ(fast, reference) << "second frame";
            }
        }
    }
}

}  // namespace
