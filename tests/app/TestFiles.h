#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace sw::test {

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

using PixelFn = std::function<Rgb(int x, int y)>;

// Writes a plain 24-bit bottom-up BMP file.
void WriteBmp24(const std::filesystem::path& path, int width, int height, const PixelFn& pixel);

// Temporary folders are the shared test support's.
using ::sw::testing::TempFolder;

// Every frame of a movie as decoded by ffmpeg: rows top-down, RGB.
struct DecodedMovie {
    int width = 0, height = 0;
    std::vector<std::vector<Rgb>> frames;
};
DecodedMovie DecodeWithFfmpeg(const std::string& movie);


}  // namespace sw::test
