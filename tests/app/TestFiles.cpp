/*
 * Writes test pictures from a function of x and y, and turns a movie back into RGB frames by
 * running ffprobe for its size and ffmpeg for its pixels.
 */
#include "TestFiles.h"

#include <sstream>

#include "BmpFile.h"
#include "Command.h"
#include "FfmpegFrames.h"

namespace sw::test {

void WriteBmp24(const std::filesystem::path& path, int width, int height, const PixelFn& pixel) {
    std::vector<uint8_t> bgr;
    bgr.reserve(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = pixel(x, y);
            // The bytes go in blue, green, red, the order of a BMP pixel.
            bgr.insert(bgr.end(), {c.b, c.g, c.r});
        }
    }
    testing::WriteBmp24(path.string(), width, height, bgr);
}

DecodedMovie DecodeWithFfmpeg(const std::string& movie) {
    DecodedMovie decoded;
    std::istringstream size(testing::RunCommand(
        "ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0:s=x '" +
        movie + "'").out);
    // Takes the separator in ffprobe's answer, such as the x of "96x54".
    char x;
    // Without a readable size the result has no frames.
    if (!(size >> decoded.width >> x >> decoded.height)) return decoded;
    const std::string raw = testing::DecodeRawWithFfmpeg(movie, "rgb24").out;
    const size_t frameBytes = size_t(decoded.width) * decoded.height * 3;
    // A frame of 96 x 54 takes 15552 bytes. A zero size would never advance the offset, so it ends
    // the loop at once; an incomplete last frame is dropped.
    for (size_t offset = 0; frameBytes && offset + frameBytes <= raw.size(); offset += frameBytes) {
        std::vector<Rgb> frame(size_t(decoded.width) * decoded.height);
        for (size_t i = 0; i < frame.size(); ++i) {
            frame[i] = {uint8_t(raw[offset + i * 3]), uint8_t(raw[offset + i * 3 + 1]),
                        uint8_t(raw[offset + i * 3 + 2])};
        }
        decoded.frames.push_back(std::move(frame));
    }
    return decoded;
}

}  // namespace sw::test
