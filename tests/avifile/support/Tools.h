#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Command.h"
#include "TempFolder.h"

namespace sw::testing {

// Every frame of the file decoded by ffmpeg as top-down BGR bytes; empty when
// ffmpeg fails.
std::vector<uint8_t> DecodeWithFfmpeg(const std::string& path);

// Decodes with ffmpeg as top-down BGR and hands each frame of frameBytes
// bytes to check, in order; the number of frames decoded.
long long ForEachFfmpegFrame(const std::string& path, size_t frameBytes,
                             const std::function<void(long long, const std::vector<uint8_t>&)>& check);

// ffprobe's view of the video stream: frame count (counted by decoding),
// r_frame_rate, codec_tag_string, codec_name, width, height and the title tag.
std::map<std::string, std::string> ProbeWithFfprobe(const std::string& path);

// Decodes the whole file with GStreamer's AVI demuxer and decoders into BGR;
// the bytes written, or -1 when the pipeline fails.
long long DecodeWithGStreamer(const std::string& path);

// Whether GStreamer's AVI demuxer takes the file apart without error, for
// codecs this machine's GStreamer cannot decode.
bool DemuxWithGStreamer(const std::string& path);

// Whether GStreamer has the named element.
bool HasGStreamerElement(const std::string& element);

// Peak signal-to-noise ratio in dB of two equal-sized byte images.
double Psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

}  // namespace sw::testing
