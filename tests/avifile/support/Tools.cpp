/*
 * Runs ffmpeg, ffprobe and GStreamer as shell commands and turns their output into values the
 * tests can compare. DecodeWithFfmpeg holds the whole decoded movie in memory, which suits short
 * ones; ForEachFfmpegFrame reads a pipe frame by frame for large ones. Paths are placed between
 * single quotes, so they must not contain one.
 */
#include "Tools.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "FfmpegFrames.h"

namespace sw::testing {

std::vector<uint8_t> DecodeWithFfmpeg(const std::string& path) {
    const CommandResult decoded = DecodeRawWithFfmpeg(path, "bgr24");
    if (decoded.status != 0) {
        return {};
    }
    return std::vector<uint8_t>(decoded.out.begin(), decoded.out.end());
}

long long ForEachFfmpegFrame(const std::string& path, size_t frameBytes,
                             const std::function<void(long long, const std::vector<uint8_t>&)>& check) {
    const std::string command =
        "ffmpeg -nostdin -v error -i '" + path + "' -f rawvideo -pix_fmt bgr24 - 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return -1;
    }
    // One buffer serves the whole movie and is overwritten by the next read, so check must copy
    // what it wants to keep.
    std::vector<uint8_t> frame(frameBytes);
    long long frames = 0;
    // A short read ends the loop, so an incomplete last frame is neither checked nor counted.
    while (std::fread(frame.data(), 1, frame.size(), pipe) == frame.size()) {
        check(frames++, frame);
    }
    ::pclose(pipe);
    return frames;
}

std::map<std::string, std::string> ProbeWithFfprobe(const std::string& path) {
    const std::string text = RunCommand(
        "ffprobe -v error -select_streams v:0 -count_frames -show_entries "
        "stream=nb_read_frames,r_frame_rate,codec_tag_string,codec_name,width,height:"
        "stream_tags=title -of default=nw=1 '" + path + "' 2>/dev/null").out;
    std::map<std::string, std::string> fields;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Splitting at the first equals sign keeps later ones in the value: TAG:title=a=b becomes
        // title with a=b.
        const size_t equals = line.find('=');
        if (equals != std::string::npos) {
            std::string key = line.substr(0, equals);
            if (key.rfind("TAG:", 0) == 0) {
                key = key.substr(4);
            }
            fields[key] = line.substr(equals + 1);
        }
    }
    return fields;
}

long long DecodeWithGStreamer(const std::string& path) {
    // The raw frames go to a temporary file beside the movie, whose size is the result. GStreamer
    // pads BGR rows to 4 bytes, so 61 pixels take 184 bytes, not 183.
    const std::string out = path + ".gst.raw";
    const int status = RunCommand("gst-launch-1.0 -q filesrc location='" + path +
                                  "' ! avidemux ! decodebin ! videoconvert ! video/x-raw,format=BGR ! "
                                  "filesink location='" + out + "' >/dev/null 2>&1")
                           .status;
    std::error_code error;
    const auto size = std::filesystem::file_size(out, error);
    std::filesystem::remove(out, error);
    return status == 0 && !error ? (long long)size : -1;
}

bool DemuxWithGStreamer(const std::string& path) {
    return RunCommand("gst-launch-1.0 -q filesrc location='" + path +
                      "' ! avidemux ! fakesink >/dev/null 2>&1")
               .status == 0;
}

bool HasGStreamerElement(const std::string& element) {
    return RunCommand("gst-inspect-1.0 " + element + " >/dev/null 2>&1").status == 0;
}

double Psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Zero falls below any useful quality floor, so a missing or wrongly sized decode fails the
    // comparison.
    if (a.size() != b.size() || a.empty()) {
        return 0;
    }
    double squares = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double difference = double(a[i]) - double(b[i]);
        squares += difference * difference;
    }
    if (squares == 0) {
        return INFINITY;
    }
    // This is 255 squared over the mean squared error: if each byte is off by 10, the error is 100
    // and the result about 28.1 dB.
    return 10 * std::log10(255.0 * 255.0 * double(a.size()) / squares);
}

}  // namespace sw::testing
