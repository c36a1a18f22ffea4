#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sw {
class cBmp;
class cPalette;
}  // namespace sw

namespace sw::testing {

// A picture in memory: rows top-down, 3 bytes a pixel (blue, green, red).
struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bgr;

    const uint8_t* At(int32_t x, int32_t y) const { return &bgr[(size_t(y) * width + x) * 3]; }
    bool operator==(const Picture&) const = default;
};

// A picture whose every pixel differs from its neighbours and from the same
// pixel of other seeds, so swapped rows, columns or frames show.
Picture PatternPicture(int32_t width, int32_t height, uint32_t seed);

// A picture as a camera or a painter makes it: smooth gradients with a
// bright disc that moves from seed to seed, so lossy codecs keep it well
// while swapped or stale frames still show.
Picture SmoothPicture(int32_t width, int32_t height, uint32_t seed);

// The rectangle (x, y, width, height) of a picture.
Picture Crop(const Picture& picture, int32_t x, int32_t y, int32_t width, int32_t height);

// Each pixel replaced by its nearest colour in a 256-entry table (squared RGB
// distance, ties to the lower index): what 8-bit output should show.
Picture MapToTable(const Picture& picture, const std::vector<uint8_t>& bgrTable);

// The palette's entries as a 256-entry table, zeros after its first 256.
std::vector<uint8_t> TableOf(const cPalette& palette);

// A display bitmap holding the picture.
std::shared_ptr<cBmp> MakeBitmap(const Picture& picture);

// The pixels of a display bitmap (an empty picture for an empty holder).
Picture ReadBitmap(const cBmp& bitmap);

// Writes a 24-bit bottom-up Windows bitmap file.
void WriteBmpFile(const std::string& path, const Picture& picture);

}  // namespace sw::testing
