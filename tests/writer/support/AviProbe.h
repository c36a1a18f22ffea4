#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Command.h"
#include "Picture.h"
#include "TempFolder.h"

namespace sw::testing {

// What the first stream list of an AVI file says, read straight from the
// RIFF chunks (strh, strf, strn) and the movi list.
struct AviFacts {
    std::string fccType;
    std::string fccHandler;
    uint32_t dwScale = 0;
    uint32_t dwRate = 0;
    uint32_t dwLength = 0;
    int16_t frameRight = 0;
    int16_t frameBottom = 0;
    std::vector<uint8_t> format;      // strf
    std::optional<std::string> name;  // strn without its terminating zero
    int32_t videoChunks = 0;          // 00db / 00dc chunks in every movi list
};

// Reads the facts; throws std::runtime_error when the file is no AVI.
AviFacts ReadAviFacts(const std::string& path);

// Frames decoded by ffmpeg into 24-bit pictures (every frame of the stream).
std::vector<Picture> DecodeWithFfmpeg(const std::string& path, int32_t width, int32_t height);

// The frames a player shows at `rate` frames a second (ffmpeg's fps filter
// holds each frame until the next one's time: an empty sample shows the
// frame before it again), and the movie's duration in seconds as ffprobe
// reads it.
std::vector<Picture> DecodeAsShownByFfmpeg(const std::string& path, int32_t width, int32_t height,
                                           const std::string& rate);
double FfprobeDuration(const std::string& path);

// Each frame's mean luma (0 to 255) as ffmpeg's signalstats filter
// measures it (YAVG), in frame order.
std::vector<double> MeanLumaByFfmpeg(const std::string& path);

// Which picture each frame is, told by the red of its pixel (8, 8) against
// each picture's red level (`reds`, index 0 the first picture): "0 1 1 2 ".
std::string PicturesShownByRed(const std::vector<Picture>& frames, const std::vector<int>& reds);

// When the last frame GStreamer decodes (avidemux, decodebin) ends, in
// seconds: its time plus its duration; -1 when it fails.
double GStreamerEndTime(const std::string& path);

}  // namespace sw::testing
