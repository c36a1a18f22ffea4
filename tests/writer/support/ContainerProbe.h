#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Picture.h"

namespace sw::testing {

// What ffprobe says of a movie's first video stream; frames are counted by
// decoding them all.
struct StreamFacts {
    std::string codec;  // codec_name
    int width = 0;
    int height = 0;
    std::string rate;   // r_frame_rate, as "30000/1001"
    long long frames = 0;
    double duration = 0;  // the container's, in seconds
};
StreamFacts ProbeStream(const std::string& path);

// Every frame decoded by ffmpeg as a careful player shows it: YUV turned
// into RGB with exact rounding and full chroma. (ffmpeg's default fast path
// alone lowers green by about 1.6 levels on 4:2:0 movies.)
std::vector<Picture> DecodeAccurately(const std::string& path, int32_t width, int32_t height);

// The delays of an APNG's frames as the fractions its fcTL chunks hold.
std::vector<std::pair<int, int>> ApngDelays(const std::string& path);

// Every frame as ImageMagick shows it (coalesced), for animations ffmpeg
// cannot decode (animated WebP); the delays in hundredths of a second.
std::vector<Picture> DecodeWithImageMagick(const std::string& path, int32_t width, int32_t height);
std::vector<int> AnimationDelays(const std::string& path);

// The loop count of a GIF's NETSCAPE2.0 block; none when it has no block
// (the GIF plays once).
std::optional<int> GifLoopCount(const std::string& path);

// Whether GStreamer's decodebin plays the file through to the end.
bool PlaysInGStreamer(const std::string& path);

// The offsets of an MP4's top-level atoms, in order, as "ftyp", "moov"...
std::vector<std::pair<std::string, uint64_t>> TopLevelAtoms(const std::string& path);

// The movie's pictures as the pictures they were made from: the mean of
// each channel (B, G, R) over all pixels of all frames.
std::vector<double> ChannelMeans(const std::vector<Picture>& frames);

// Peak signal-to-noise ratio in dB of frames against the pictures, each
// frame cropped to its picture's size (padding left out); 100 when equal.
double MoviePsnr(const std::vector<Picture>& frames, const std::vector<Picture>& pictures);

}  // namespace sw::testing
