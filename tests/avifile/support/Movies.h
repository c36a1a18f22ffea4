#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcm/VcmTypes.h"

namespace sw::testing {

// A short movie written through the AVI library the way the writer does it:
// the stream header, a compressed stream with only the handler set, the
// frame format (with a 256-entry colour table at 8 bits) and one sample a
// frame.
struct MovieRecipe {
    std::string path;
    uint32_t handler = 0;
    uint16_t bits = 24;
    int32_t width = 32;
    int32_t height = 24;
    int frames = 3;
    int32_t durationMs = 40;
    std::string name = "Orvalis";
    // Compression options beyond the handler; 0 leaves the compressor's own.
    uint32_t keyFrameEvery = 0;
    uint32_t quality = 0;
    // Frame n in the writer's layout; MakeFrame when not set.
    std::function<std::vector<uint8_t>(int)> frameMaker;
};

// The statuses of the library calls; the first failure stops the run.
struct MovieResult {
    int32_t open = 0;
    int32_t createStream = 0;
    int32_t makeCompressed = 0;
    int32_t setFormat = 0;
    int32_t write = 0;
    int32_t release = 0;
    bool Ok() const {
        return open >= 0 && createStream >= 0 && makeCompressed >= 0 && setFormat >= 0 &&
               write >= 0 && release >= 0;
    }
};

MovieResult WriteMovie(const MovieRecipe& recipe);

// A palette of 256 distinct colours.
const std::array<vcm::RGBQUAD, 256>& TestPalette();

// Frame n of a test movie in the bottom-up, 4-byte-padded layout: smooth
// gradients that move from frame to frame, with some sharp detail.
std::vector<uint8_t> MakeFrame(uint16_t bits, int32_t width, int32_t height, int n);

// The frame as a decoder shows it: rows top-down, 3 bytes a pixel (BGR),
// no padding; 8-bit frames through the test palette.
std::vector<uint8_t> ToTopDownBgr(const std::vector<uint8_t>& frame, uint16_t bits,
                                  int32_t width, int32_t height);

// The format the writer hands the library: a 40-byte header, and for 8 bits
// the 256-entry colour table (1064 bytes in all).
std::vector<uint8_t> FrameFormat(uint16_t bits, int32_t width, int32_t height);

// An uncompressed 24-bit movie whose frame n is filled with the byte
// n % 251, for files too large to make from patterns.
MovieResult WriteFilledMovie(const std::string& path, int32_t width, int32_t height, int frames);

}  // namespace sw::testing
