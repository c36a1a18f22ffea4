#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/Gdi.h"

// A caller-owned 32-bit BGRX picture with a device context drawing into it,
// to blit from and to paint onto.
class Surface {
public:
    Surface(int32_t width, int32_t height)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, 0xFF000000u) {
        dc_ = sw::gdi::CreateSurfaceDC(reinterpret_cast<uint8_t*>(pixels_.data()), width, height, 4 * width);
    }
    ~Surface() { sw::gdi::DeleteDC(dc_); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    sw::gdi::HDC dc() const { return dc_; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }

    void Set(int32_t x, int32_t y, uint8_t red, uint8_t green, uint8_t blue) {
        pixels_[Index(x, y)] = 0xFF000000u | (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue;
    }
    // Red, green, blue of one pixel as a colour value.
    sw::gdi::COLORREF At(int32_t x, int32_t y) const {
        const uint32_t p = pixels_[Index(x, y)];
        return sw::gdi::RGB(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p));
    }

private:
    size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * width_ + x; }

    int32_t width_, height_;
    std::vector<uint32_t> pixels_;
    sw::gdi::HDC dc_;
};
