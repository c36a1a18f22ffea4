#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sw::media {

// One decoded frame, rows top-down, 4 bytes a pixel in B, G, R, X order.
struct DecodedFrame {
    int64_t index = 0;  // from 0, in the movie's order
    int width = 0, height = 0;
    std::vector<uint8_t> bgrx;
};

// Reads a finished movie's first video stream through libavformat and
// libavcodec, frame by frame or from a chosen frame. Used on one thread at a
// time (any thread). Opening fails with a message that names the file and
// libav's reason.
class MovieDecoder {
public:
    static std::unique_ptr<MovieDecoder> Open(const std::string& path, std::string& failure);
    ~MovieDecoder();

    int Width() const;
    int Height() const;
    // The frame rate as a fraction (frames per `rateDen` seconds).
    int RateNum() const;
    int RateDen() const;
    // How many frames the container says it holds (0 when it does not say).
    int64_t FrameCount() const;

    // The bytes of all the stream's packets: the movie without its container.
    // Reads the file through; decoding starts again from the first frame.
    int64_t PayloadBytes();

    // The next frame in order; empty at the end or on a decoding error.
    std::optional<DecodedFrame> Next();
    // Frame `index` (from 0): the decoder seeks to the keyframe before it and
    // decodes forward. Empty when the movie has no such frame.
    std::optional<DecodedFrame> At(int64_t index);

private:
    struct State;
    explicit MovieDecoder(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace sw::media
