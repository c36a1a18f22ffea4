#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace sw::gdi::test {

// A DC over memory the test reads directly (BGRX words, top row first).
struct Canvas {
    int32_t width;
    int32_t height;
    std::vector<uint32_t> pixels;
    HDC dc;

    Canvas(int32_t w, int32_t h, uint32_t fill = 0xFF000000u);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    uint32_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Every pixel of a display-format bitmap, top row first.
std::vector<uint32_t> PixelsOf(HBITMAP bitmap);

// BGRX word of an RGB triple.
constexpr uint32_t Bgrx(uint8_t r, uint8_t g, uint8_t b) {
    return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

// A fresh empty directory of this process's own, removed when the process ends.
std::string TempDir(const std::string& name);

// The four standard palettes: 16-colour, halftone, websafe, mono.
std::vector<RGBQUAD> SixteenColourTable();
std::vector<RGBQUAD> HalftoneTable();
std::vector<RGBQUAD> WebsafeTable();
std::vector<RGBQUAD> MonoTable();

// Nearest entry by plain search: squared distance, lowest index on ties.
uint8_t BruteNearest(const std::vector<RGBQUAD>& table, uint32_t bgrx);

}  // namespace sw::gdi::test
