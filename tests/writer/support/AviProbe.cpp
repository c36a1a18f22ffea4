#include "AviProbe.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sw::testing {
namespace {

uint32_t U32(const std::vector<uint8_t>& bytes, size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("truncated AVI");
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

int16_t I16(const std::vector<uint8_t>& bytes, size_t at) {
    return int16_t(uint16_t(bytes.at(at)) | uint16_t(bytes.at(at + 1)) << 8);
}

std::string Tag(const std::vector<uint8_t>& bytes, size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("truncated AVI");
    return std::string(reinterpret_cast<const char*>(&bytes[at]), 4);
}

// Walks the chunks in [begin, end), descending into lists.
void Walk(const std::vector<uint8_t>& bytes, size_t begin, size_t end, AviFacts& facts,
          bool& sawStreamHeader, bool inMovi) {
    for (size_t at = begin; at + 8 <= end;) {
        const std::string id = Tag(bytes, at);
        const uint32_t size = U32(bytes, at + 4);
        const size_t body = at + 8;
        if (body + size > bytes.size()) throw std::runtime_error("chunk past the end");
        if (id == "LIST" || id == "RIFF") {
            const std::string type = Tag(bytes, body);
            Walk(bytes, body + 4, body + size, facts, sawStreamHeader, type == "movi");
        } else if (inMovi && (id == "00db" || id == "00dc")) {
            ++facts.videoChunks;
        } else if (id == "strh" && !sawStreamHeader) {
            sawStreamHeader = true;
            facts.fccType = Tag(bytes, body);
            facts.fccHandler = Tag(bytes, body + 4);
            facts.dwScale = U32(bytes, body + 20);
            facts.dwRate = U32(bytes, body + 24);
            facts.dwLength = U32(bytes, body + 32);
            facts.frameRight = I16(bytes, body + 52);
            facts.frameBottom = I16(bytes, body + 54);
        } else if (id == "strf" && facts.format.empty()) {
            facts.format.assign(bytes.begin() + std::ptrdiff_t(body),
                                bytes.begin() + std::ptrdiff_t(body + size));
        } else if (id == "strn" && !facts.name) {
            std::string name(reinterpret_cast<const char*>(&bytes[body]), size);
            facts.name = name.substr(0, name.find('\0'));
        }
        at = body + size + (size & 1);
    }
}

}  // namespace

AviFacts ReadAviFacts(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 12 || Tag(bytes, 0) != "RIFF" || Tag(bytes, 8) != "AVI ") {
        throw std::runtime_error("not an AVI file: " + path);
    }
    AviFacts facts;
    bool sawStreamHeader = false;
    Walk(bytes, 0, bytes.size(), facts, sawStreamHeader, false);
    return facts;
}

namespace {

std::vector<Picture> DecodeFrames(const std::string& path, int32_t width, int32_t height,
                                  const std::string& options) {
    const CommandResult result = RunCommand("/usr/bin/ffmpeg -v error -nostdin -i '" + path +
                                            "' " + options + " -f rawvideo -pix_fmt bgr24 - 2>/dev/null");
    if (result.status != 0) throw std::runtime_error("ffmpeg could not decode " + path);
    const size_t frameBytes = size_t(width) * height * 3;
    std::vector<Picture> frames;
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
    const CommandResult result = RunCommand(
        "gst-launch-1.0 -v filesrc location='" + path +
        "' ! avidemux ! decodebin ! identity silent=false ! fakesink 2>&1 | "
        "grep -o 'pts: [0-9:.]*, duration: [0-9:.]*' | tail -1");
    int hours = 0, minutes = 0, durationHours = 0, durationMinutes = 0;
    double seconds = 0, durationSeconds = 0;
    if (result.status != 0 ||
        std::sscanf(result.out.c_str(), "pts: %d:%d:%lf, duration: %d:%d:%lf", &hours, &minutes,
                    &seconds, &durationHours, &durationMinutes, &durationSeconds) != 6) {
        return -1.0;
    }
    return hours * 3600.0 + minutes * 60.0 + seconds + durationHours * 3600.0 +
           durationMinutes * 60.0 + durationSeconds;
}

CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[1 << 16];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, got);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string MakeTempDirectory(const std::string& hint) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/sw-" + hint + "-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

}  // namespace sw::testing
