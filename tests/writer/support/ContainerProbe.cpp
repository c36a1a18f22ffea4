/*
 * Examines finished movies and animations of several container formats through command line tools
 * and, where the tools do not tell enough, by reading the file's bytes directly. ffprobe, ffmpeg,
 * ImageMagick and GStreamer supply stream facts, pictures and a plain verdict on whether a file
 * plays. The byte readers take APNG delays, the GIF loop count and the order of MP4 atoms.
 * ChannelMeans and MoviePsnr then reduce decoded frames to numbers that can be compared with a
 * tolerance, as lossy codecs need.
 */
#include "ContainerProbe.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "AviProbe.h"

namespace sw::testing {
namespace {

// Single quotes keep a path with spaces in one piece when the shell splits the command.
std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// The key must start the line and be followed directly by the equals sign, so "width" does not
// match a line such as "coded_width=64". A missing key gives an empty string.
std::string ValueOf(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return {};
}

// A file that cannot be opened gives an empty vector, which the readers below treat as having
// nothing to list.
std::vector<uint8_t> Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Raw BGR frames of one size, one after the other.
std::vector<Picture> Split(const std::string& raw, int32_t width, int32_t height) {
    const size_t frameBytes = size_t(width) * height * 3;
    std::vector<Picture> frames;
    // A rest shorter than one frame is left out.
    for (size_t at = 0; at + frameBytes <= raw.size(); at += frameBytes) {
        frames.push_back({width, height,
                          {raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + frameBytes)}});
    }
    return frames;
}

}  // namespace

StreamFacts ProbeStream(const std::string& path) {
    // With -count_frames ffprobe decodes the stream and counts what it gets, so the number does
    // not depend on a length stated in a header.
    const CommandResult result = RunCommand(
        "ffprobe -v error -select_streams v:0 -count_frames -show_entries "
        "stream=codec_name,width,height,r_frame_rate,nb_read_frames:format=duration "
        "-of default=nw=1 " + Quoted(path));
    if (result.status != 0) throw std::runtime_error("ffprobe could not read " + path);
    StreamFacts facts;
    facts.codec = ValueOf(result.out, "codec_name");
    facts.width = std::stoi(ValueOf(result.out, "width"));
    facts.height = std::stoi(ValueOf(result.out, "height"));
    facts.rate = ValueOf(result.out, "r_frame_rate");
    const std::string frames = ValueOf(result.out, "nb_read_frames");
    // A count ffprobe cannot give, printed as N/A or not at all, becomes 0 and is kept away from
    // stoll, which would throw on it.
    facts.frames = frames.empty() || frames == "N/A" ? 0 : std::stoll(frames);
    const std::string duration = ValueOf(result.out, "duration");
    if (!duration.empty() && duration != "N/A") {
        facts.duration = std::stod(duration);
    } else {  // APNG states no length: its frames' delays add up to it
        const CommandResult packets = RunCommand("ffprobe -v error -select_streams v:0 -show_entries "
                                                 "packet=duration_time -of csv=p=0 " + Quoted(path));
        std::istringstream lines(packets.out);
        // Adds up one number a line, so ten packets of 0.1 make one second. Reading stops at the
        // first text that is not a number.
        for (double seconds = 0; lines >> seconds;) facts.duration += seconds;
    }
    return facts;
}

std::vector<Picture> DecodeAccurately(const std::string& path, int32_t width, int32_t height) {
    // The scaler flags ask for exact rounding and full chroma interpolation, so that the
    // conversion to BGR adds as little error of its own as possible to the comparison.
    const CommandResult result = RunCommand(
        "ffmpeg -v error -nostdin -i " + Quoted(path) +
        " -vf scale=flags=accurate_rnd+full_chroma_int -f rawvideo -pix_fmt bgr24 - 2>/dev/null");
    if (result.status != 0) throw std::runtime_error("ffmpeg could not decode " + path);
    return Split(result.out, width, height);
}

std::vector<std::pair<int, int>> ApngDelays(const std::string& path) {
    const std::vector<uint8_t> bytes = Bytes(path);
    std::vector<std::pair<int, int>> delays;
    // Chunks after the 8-byte signature: length, type, data, CRC.
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const size_t length = size_t(bytes[at]) << 24 | size_t(bytes[at + 1]) << 16 |
                              size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        const std::string type(bytes.begin() + std::ptrdiff_t(at + 4), bytes.begin() + std::ptrdiff_t(at + 8));
        if (type == "fcTL" && length >= 26 && at + 8 + length <= bytes.size()) {
            const uint8_t* data = &bytes[at + 8];
            // In a frame control chunk the delay is a fraction of a second: the numerator is at 20
            // and the denominator at 22, high byte first. The pair is kept as stored, so 4/100 is
            // not reduced to 1/25.
            delays.emplace_back(data[20] << 8 | data[21], data[22] << 8 | data[23]);
        }
        at += 12 + length;
    }
    return delays;
}

std::vector<Picture> DecodeWithImageMagick(const std::string& path, int32_t width, int32_t height) {
    // Animations may store just the part of a frame that changed. Coalescing turns each one into a
    // full picture, which the cutting by a fixed frame size depends on.
    const CommandResult result =
        RunCommand("convert " + Quoted(path) + " -coalesce -depth 8 bgr:- 2>/dev/null");
    if (result.status != 0) throw std::runtime_error("ImageMagick could not decode " + path);
    return Split(result.out, width, height);
}

std::vector<int> AnimationDelays(const std::string& path) {
    // ImageMagick gives the delay in hundredths of a second, so a frame shown for 40 ms reads as
    // 4.
    const CommandResult result = RunCommand("identify -format '%T\\n' " + Quoted(path));
    std::vector<int> delays;
    std::istringstream lines(result.out);
    for (int delay = 0; lines >> delay;) delays.push_back(delay);
    return delays;
}

std::optional<int> GifLoopCount(const std::string& path) {
    const std::vector<uint8_t> bytes = Bytes(path);
    static const std::string kBlock = "NETSCAPE2.0";
    const auto at = std::search(bytes.begin(), bytes.end(), kBlock.begin(), kBlock.end());
    // Four bytes must follow the block's name: its size, its id and the two bytes of the count. No
    // value means that the file has no loop block, which differs from a count of 0, the GIF way of
    // saying forever.
    if (at == bytes.end() || bytes.end() - at < std::ptrdiff_t(kBlock.size() + 4)) return std::nullopt;
    const auto data = at + std::ptrdiff_t(kBlock.size());  // size 3, id 1, count low, high
    return int(data[2]) | int(data[3]) << 8;
}

bool PlaysInGStreamer(const std::string& path) {
    // GStreamer never ends some pipelines it cannot play (a GIF): a bound, not a measure.
    return RunCommand("timeout 120 gst-launch-1.0 -q filesrc location=" + Quoted(path) +
                      " ! decodebin ! fakesink >/dev/null 2>&1").status == 0;
}

std::vector<std::pair<std::string, uint64_t>> TopLevelAtoms(const std::string& path) {
    const std::vector<uint8_t> bytes = Bytes(path);
    std::vector<std::pair<std::string, uint64_t>> atoms;
    for (uint64_t at = 0; at + 8 <= bytes.size();) {
        uint64_t size = uint64_t(bytes[at]) << 24 | uint64_t(bytes[at + 1]) << 16 |
                        uint64_t(bytes[at + 2]) << 8 | bytes[at + 3];
        // Listed before the size is looked at, so a last atom with size 0, which runs to the end
        // of the file, still appears.
        atoms.emplace_back(std::string(bytes.begin() + std::ptrdiff_t(at + 4),
                                       bytes.begin() + std::ptrdiff_t(at + 8)), at);
        // A size of 1 means that the real size follows the type as 64 bits, high byte first, as
        // large media atoms need.
        if (size == 1 && at + 16 <= bytes.size()) {
            size = 0;
            for (int i = 0; i < 8; ++i) size = size << 8 | bytes[at + 8 + uint64_t(i)];
        }
        // A size below the 8-byte atom header cannot lead to a next atom, and a size of 0 would
        // keep the loop on the same spot.
        if (size < 8) break;
        at += size;
    }
    return atoms;
}

std::vector<double> ChannelMeans(const std::vector<Picture>& frames) {
    std::vector<double> sums(3, 0.0);
    double pixels = 0;
    for (const Picture& frame : frames) {
        // The samples run blue, green, red, so the index modulo 3 picks the channel and the means
        // come back in that order.
        for (size_t i = 0; i < frame.bgr.size(); ++i) sums[i % 3] += frame.bgr[i];
        pixels += double(frame.bgr.size() / 3);
    }
    for (double& sum : sums) sum = pixels > 0 ? sum / pixels : 0;
    return sums;
}

double MoviePsnr(const std::vector<Picture>& frames, const std::vector<Picture>& pictures) {
    double squares = 0;
    double samples = 0;
    // Pairs frames with pictures up to the shorter of the two lists, so a missing frame does not
    // lower the result; the count has to be checked separately.
    for (size_t i = 0; i < frames.size() && i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        // The decoded frame may be larger than its picture, so the top left part of the picture's
        // size is what gets compared.
        const Picture shown = Crop(frames[i], 0, 0, picture.width, picture.height);
        for (size_t j = 0; j < picture.bgr.size(); ++j) {
            const double difference = double(shown.bgr[j]) - picture.bgr[j];
            squares += difference * difference;
        }
        samples += double(picture.bgr.size());
    }
    if (samples == 0) return 0;
    // Equal pictures would mean a division by zero below, so 100 stands for a perfect match.
    if (squares == 0) return 100;
    // The error is averaged over the samples of all compared frames before the logarithm is taken,
    // not frame by frame. A mean squared error of 1 gives 10 * log10(65025), about 48.1 dB.
    return 10 * std::log10(255.0 * 255.0 / (squares / samples));
}

}  // namespace sw::testing
