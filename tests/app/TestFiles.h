#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace sw::test {

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

using PixelFn = std::function<Rgb(int x, int y)>;

// Writes a plain 24-bit bottom-up BMP file.
void WriteBmp24(const std::filesystem::path& path, int width, int height, const PixelFn& pixel);

// A fresh folder under /tmp, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Every frame of a movie as decoded by ffmpeg: rows top-down, RGB.
struct DecodedMovie {
    int width = 0, height = 0;
    std::vector<std::vector<Rgb>> frames;
};
DecodedMovie DecodeWithFfmpeg(const std::string& movie);

// What a shell command writes to its standard output.
std::string RunCapture(const std::string& command);

}  // namespace sw::test
