/*
 * Reads AVI files back for the writer tests in two independent ways: by walking the RIFF chunks
 * directly, and by running ffmpeg, ffprobe or GStreamer and parsing what they print. ReadAviFacts
 * collects header fields in one recursive walk that fills a shared AviFacts. The decoding
 * functions cut ffmpeg's raw BGR output into pictures of a size the caller must know beforehand. A
 * file that cannot be read or decoded raises std::runtime_error there, while the two timing
 * functions return -1 when their command fails.
 */
#include "AviProbe.h"

#include <cstdlib>

#include <cstdio>
#include <stdexcept>

#include "FfmpegFrames.h"
#include "RiffReader.h"

namespace sw::testing {
namespace {

// Takes the four characters at the given offset and throws if fewer than four bytes are left, so a
// short header chunk ends in an error and not in a read past its end.
std::string Tag(const std::vector<uint8_t>& bytes, size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("truncated AVI chunk");
    return std::string(reinterpret_cast<const char*>(&bytes[at]), 4);
}

// Takes the facts from the chunks, descending into lists; data chunks count
// as frames where they sit straight in a movi list.
void Walk(const std::vector<RiffNode>& nodes, AviFacts& facts, bool& sawStreamHeader, bool inMovi) {
    for (const RiffNode& node : nodes) {
        if (node.id == "LIST" || node.id == "RIFF") {
            // The flag is worked out anew for each list and not inherited, so chunks in a list
            // nested inside movi are not counted.
            Walk(node.children, facts, sawStreamHeader, node.type == "movi");
        } else if (inMovi && (node.id == "00db" || node.id == "00dc")) {
            ++facts.videoChunks;
        } else if (node.id == "strh" && !sawStreamHeader) {
            // The first stream header wins; without the flag a second stream, such as sound, would
            // overwrite these fields.
            sawStreamHeader = true;
            facts.fccType = Tag(node.data, 0);
            facts.fccHandler = Tag(node.data, 4);
            // Offsets are those of the AVI stream header: scale at 20, rate at 24, length at 32.
            // The frame rectangle holds four 16-bit values from 48 on, so its right and bottom
            // edges are at 52 and 54.
            facts.dwScale = node.U32(20);
            facts.dwRate = node.U32(24);
            facts.dwLength = node.U32(32);
            facts.frameRight = int16_t(node.U16(52));
            facts.frameBottom = int16_t(node.U16(54));
        } else if (node.id == "strf" && facts.format.empty()) {
            facts.format = node.data;
        } else if (node.id == "strn" && !facts.name) {
            const std::string name(node.data.begin(), node.data.end());
            // When there is no zero byte, find returns npos and substr keeps the whole text, so an
            // unterminated name comes through complete.
            facts.name = name.substr(0, name.find('\0'));
        }
    }
}

}  // namespace

AviFacts ReadAviFacts(const std::string& path) {
    const std::vector<RiffNode> chunks = ReadRiff(path);
    if (chunks.empty() || chunks[0].id != "RIFF" || chunks[0].type != "AVI ") {
        throw std::runtime_error("not an AVI file: " + path);
    }
    AviFacts facts;
    bool sawStreamHeader = false;
    Walk(chunks, facts, sawStreamHeader, false);
    return facts;
}

namespace {

std::vector<Picture> DecodeFrames(const std::string& path, int32_t width, int32_t height,
                                  const std::string& options) {
    const CommandResult result = DecodeRawWithFfmpeg(path, "bgr24", options);
    if (result.status != 0) throw std::runtime_error("ffmpeg could not decode " + path);
    const size_t frameBytes = size_t(width) * height * 3;
    std::vector<Picture> frames;
    // The size check keeps the loop from running forever on a zero width or height, where the
    // position would never advance. Bytes at the end that do not fill a whole frame are dropped.
    for (size_t at = 0; frameBytes > 0 && at + frameBytes <= result.out.size(); at += frameBytes) {
        Picture frame{width, height, {}};
        frame.bgr.assign(result.out.begin() + std::ptrdiff_t(at),
                         result.out.begin() + std::ptrdiff_t(at + frameBytes));
        frames.push_back(std::move(frame));
    }
    return frames;
}

}  // namespace

std::vector<Picture> DecodeWithFfmpeg(const std::string& path, int32_t width, int32_t height) {
    return DecodeFrames(path, width, height, "");
}

std::vector<Picture> DecodeAsShownByFfmpeg(const std::string& path, int32_t width, int32_t height,
                                           const std::string& rate) {
    return DecodeFrames(path, width, height, "-vf fps=" + rate);
}

double FfprobeDuration(const std::string& path) {
    const CommandResult result =
        RunCommand("ffprobe -v error -show_entries format=duration -of csv=p=0 '" + path + "'");
    return result.status == 0 ? std::stod(result.out) : -1.0;
}

double GStreamerEndTime(const std::string& path) {
    // The identity element prints a line for each buffer, and tail keeps the last one. A
    // pipeline's status is that of its last command, so a failed GStreamer run is noticed mainly
    // by the missing text.
    const CommandResult result = RunCommand(
        "gst-launch-1.0 -v filesrc location='" + path +
        "' ! avidemux ! decodebin ! identity silent=false ! fakesink 2>&1 | "
        "grep -o 'pts: [0-9:.]*, duration: [0-9:.]*' | tail -1");
    int hours = 0, minutes = 0, durationHours = 0, durationMinutes = 0;
    double seconds = 0, durationSeconds = 0;
    // All six numbers must be read. For "pts: 0:00:01.500, duration: 0:00:00.040" the result is
    // 1.5 + 0.04 = 1.54 seconds.
    if (result.status != 0 ||
        std::sscanf(result.out.c_str(), "pts: %d:%d:%lf, duration: %d:%d:%lf", &hours, &minutes,
                    &seconds, &durationHours, &durationMinutes, &durationSeconds) != 6) {
        return -1.0;
    }
    return hours * 3600.0 + minutes * 60.0 + seconds + durationHours * 3600.0 +
           durationMinutes * 60.0 + durationSeconds;
}

std::string PicturesShownByRed(const std::vector<Picture>& frames, const std::vector<int>& reds) {
    std::string shown;
    for (const Picture& frame : frames) {
        size_t best = 0;
        for (size_t i = 1; i < reds.size(); ++i) {
            // Pixels are stored blue, green, red, so index 2 is the red. With levels 0, 100 and
            // 200, a red of 130 is 130, 30 and 70 away and gives picture 1. On a tie the earlier
            // picture stays, because the comparison is strict.
            if (std::abs(frame.At(8, 8)[2] - reds[i]) < std::abs(frame.At(8, 8)[2] - reds[best])) {
                best = i;
            }
        }
        shown += std::to_string(best) + " ";
    }
    return shown;
}

std::vector<double> MeanLumaByFfmpeg(const std::string& path) {
    const CommandResult run = RunCommand(
        "/usr/bin/ffmpeg -v error -i '" + path +
        "' -vf signalstats,metadata=print:key=lavfi.signalstats.YAVG:file=- -f null - 2>/dev/null");
    std::vector<double> means;
    const std::string key = "lavfi.signalstats.YAVG=";
    // Searching on from one past the last match finds the next frame's value; atof stops at the
    // end of the line, so no cutting is needed.
    for (size_t at = run.out.find(key); at != std::string::npos; at = run.out.find(key, at + 1)) {
        means.push_back(std::atof(run.out.c_str() + at + key.size()));
    }
    return means;
}

}  // namespace sw::testing
