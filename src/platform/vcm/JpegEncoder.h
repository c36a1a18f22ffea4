#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vcm/InputFormat.h"

namespace sw::vcm {

// One frame at a time into a complete baseline JPEG through libjpeg-turbo:
// straight from bottom-up BGR rows (SIMD colour conversion and 4:2:0
// down-sampling), one quantisation table for all three components and
// Huffman tables made for each frame. Not for two threads at once; a worker
// keeps its own.
class JpegEncoder {
public:
    // Who counts the symbols the Huffman tables are made from: our counting
    // (JpegSymbolCounts), or libjpeg's own, which makes the same bytes
    // slower and stays as the reference ours is held to.
    enum class SymbolCounting { Ours, Library };

    // `quality` 1 to 100 on libjpeg's scale (50 the base table as it is).
    JpegEncoder(const InputFormat& input, int quality,
                SymbolCounting counting = SymbolCounting::Ours);
    ~JpegEncoder();
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;

    // The frame (InputFormat::frameBytes bytes) as a JPEG file in `out`,
    // which keeps its memory for the next frame; false when libjpeg fails
    // (out of memory).
    bool Encode(const uint8_t* bottomUpRows, std::vector<uint8_t>& out);

private:
    struct State;
    InputFormat input_;
    int quality_;
    SymbolCounting counting_;
    std::vector<const uint8_t*> rows_;
    std::unique_ptr<State> state_;
};

}  // namespace sw::vcm
