/*
 * Makes test pictures from a seed, alters them in memory and moves them in and out of display
 * bitmaps. The same size and seed give the same picture, so a test can rebuild what it expects
 * instead of storing it. In-memory rows are tightly packed; the bitmap functions convert to and
 * from the layouts the drawing calls take.
 */
#include "Picture.h"

#include <algorithm>

#include <fstream>
#include <stdexcept>

#include "BmpFile.h"
#include "gdi/cBmp.h"
#include "gdi/cMemDC.h"
#include "palette/cPalette.h"
#include "platform/gdi/Gdi.h"

namespace sw::testing {

Picture PatternPicture(int32_t width, int32_t height, uint32_t seed) {
    Picture picture{width, height, std::vector<uint8_t>(size_t(width) * height * 3)};
    uint32_t state = seed * 2654435761u + 12345u;
    for (uint8_t& byte : picture.bgr) {
        // The state wraps at 32 bits by design. The top byte is used because the low bits of such
        // a generator repeat after short runs.
        state = state * 1664525u + 1013904223u;
        byte = uint8_t(state >> 24);
    }
    return picture;
}

Picture SmoothPicture(int32_t width, int32_t height, uint32_t seed) {
    Picture picture{width, height, std::vector<uint8_t>(size_t(width) * height * 3)};
    // At width 64, seed 1 puts the disc's centre at 37 and seed 2 at 74 % 64 = 10. The width must
    // not be 0.
    const int32_t discX = int32_t((seed * 37u) % uint32_t(width));
    const int32_t discY = height / 2;
    const int32_t radius = std::max(height / 8, 1);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* pixel = &picture.bgr[(size_t(y) * width + x) * 3];
            // Blue climbs from 40 at the left edge to 200 at the right. The max keeps a picture
            // one pixel wide from dividing by zero.
            pixel[0] = uint8_t(40 + 160 * x / std::max(width - 1, 1));
            pixel[1] = uint8_t(60 + 120 * y / std::max(height - 1, 1));
            // Red grows by 1 for every 8 pixels along x + y, and each seed shifts it by 8; the
            // remainder keeps it within 30 to 229.
            pixel[2] = uint8_t((seed * 8u + uint32_t(x + y) / 8u) % 200u + 30u);
            const int32_t dx = x - discX, dy = y - discY;
            if (dx * dx + dy * dy <= radius * radius) {
                pixel[0] = 30;
                pixel[1] = 220;
                pixel[2] = 240;
            }
        }
    }
    return picture;
}

// The rectangle must lie inside the picture, for nothing here clips it.
Picture Crop(const Picture& picture, int32_t x, int32_t y, int32_t width, int32_t height) {
    Picture out{width, height, {}};
    out.bgr.reserve(size_t(width) * height * 3);
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* from = picture.At(x, y + row);
        out.bgr.insert(out.bgr.end(), from, from + size_t(width) * 3);
    }
    return out;
}

// The table must hold all 768 bytes, as TableOf's result does.
Picture MapToTable(const Picture& picture, const std::vector<uint8_t>& bgrTable) {
    Picture out = picture;
    for (size_t p = 0; p + 2 < out.bgr.size(); p += 3) {
        int best = 0;
        int bestDistance = INT32_MAX;
        for (int i = 0; i < 256; ++i) {
            int distance = 0;
            for (int c = 0; c < 3; ++c) {
                const int d = int(picture.bgr[p + c]) - int(bgrTable[size_t(i) * 3 + c]);
                distance += d * d;
            }
            // Strictly less, so that the first of several equal colours wins.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        for (int c = 0; c < 3; ++c) {
            out.bgr[p + c] = bgrTable[size_t(best) * 3 + c];
        }
    }
    return out;
}

std::vector<uint8_t> TableOf(const cPalette& palette) {
    std::vector<uint8_t> table(256 * 3, 0);
    for (int32_t i = 0; i < std::min(palette.Count(), 256); ++i) {
        table[size_t(i) * 3] = palette.Blue(i);
        table[size_t(i) * 3 + 1] = palette.Green(i);
        table[size_t(i) * 3 + 2] = palette.Red(i);
    }
    return table;
}

std::shared_ptr<cBmp> MakeBitmap(const Picture& picture) {
    // Filling with 0xFF first leaves the fourth byte of each pixel set once the colours are copied
    // in.
    std::vector<uint8_t> bgrx(size_t(picture.width) * picture.height * 4, 0xFF);
    for (size_t p = 0; p < size_t(picture.width) * picture.height; ++p) {
        for (int c = 0; c < 3; ++c) {
            bgrx[p * 4 + c] = picture.bgr[p * 3 + c];
        }
    }
    auto bitmap = std::make_shared<cBmp>();
    bitmap->Create(picture.width, picture.height);
    const gdi::HDC surface =
        gdi::CreateSurfaceDC(bgrx.data(), picture.width, picture.height, picture.width * 4);
    cMemDC dc;
    dc.Create();
    dc.SelectObject(bitmap);
    const bool copied =
        gdi::BitBlt(dc.hdc(), 0, 0, picture.width, picture.height, surface, 0, 0, gdi::SRCCOPY);
    // The bitmap leaves the local DC before it is handed out, and the result of the copy is tested
    // only after both steps of clean-up, so the throw skips neither.
    dc.UnselectObject();
    gdi::DeleteDC(surface);
    if (!copied) {
        throw std::runtime_error("could not fill a test bitmap");
    }
    return bitmap;
}

Picture ReadBitmap(const cBmp& bitmap) {
    Picture picture{bitmap.Width(), bitmap.Height(), {}};
    // An empty holder gives a 0 by 0 picture whatever size it reports.
    if (!bitmap.hBmp()) return Picture{};
    gdi::BITMAPINFO info{};
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    // DIB rows are padded to a multiple of 4 bytes: width 5 needs 15 and takes 16. The loop below
    // drops the padding.
    const size_t stride = (size_t(picture.width) * 3 + 3) & ~size_t(3);
    std::vector<uint8_t> rows(stride * size_t(picture.height));
    const gdi::HDC display = gdi::CreateDC("DISPLAY");
    gdi::GetDIBits(display, bitmap.hBmp(), 0, uint32_t(picture.height), rows.data(), &info,
                   gdi::DIB_RGB_COLORS);
    gdi::DeleteDC(display);
    for (int32_t y = 0; y < picture.height; ++y) {
        const uint8_t* row = &rows[stride * size_t(y)];
        picture.bgr.insert(picture.bgr.end(), row, row + size_t(picture.width) * 3);
    }
    return picture;
}

void WriteBmpFile(const std::string& path, const Picture& picture) {
    WriteBmp24(path, picture.width, picture.height, picture.bgr);
}

}  // namespace sw::testing
