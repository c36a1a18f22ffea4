#include "TestFiles.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace sw::test {
namespace {

void Put16(std::ofstream& out, uint16_t v) { out.put(char(v & 0xFF)).put(char(v >> 8)); }
void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, uint16_t(v & 0xFFFF));
    Put16(out, uint16_t(v >> 16));
}


}  // namespace

std::string RunCapture(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string output;
    if (!pipe) return output;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) output.append(buffer, n);
    return output;
}

void WriteBmp24(const std::filesystem::path& path, int width, int height, const PixelFn& pixel) {
    const uint32_t stride = (uint32_t(width) * 3 + 3) & ~3u;
    const uint32_t imageSize = stride * uint32_t(height);
    std::ofstream out(path, std::ios::binary);
    out.write("BM", 2);
    Put32(out, 54 + imageSize);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, uint32_t(width));
    Put32(out, uint32_t(height));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, imageSize);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    std::vector<char> row(stride, 0);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = pixel(x, y);
            row[x * 3] = char(c.b);
            row[x * 3 + 1] = char(c.g);
            row[x * 3 + 2] = char(c.r);
        }
        out.write(row.data(), stride);
    }
}

TempFolder::TempFolder() {
    char pattern[] = "/tmp/sw-app-XXXXXX";
    path_ = ::mkdtemp(pattern);
}

TempFolder::~TempFolder() { std::filesystem::remove_all(path_); }

DecodedMovie DecodeWithFfmpeg(const std::string& movie) {
    DecodedMovie decoded;
    std::istringstream size(RunCapture(
        "ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0:s=x '" +
        movie + "'"));
    char x;
    if (!(size >> decoded.width >> x >> decoded.height)) return decoded;
    const std::string raw =
        RunCapture("ffmpeg -v error -i '" + movie + "' -f rawvideo -pix_fmt rgb24 -");
    const size_t frameBytes = size_t(decoded.width) * decoded.height * 3;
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
