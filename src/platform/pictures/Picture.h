#pragma once

// Pictures in the common formats (PNG, JPEG, TIFF, WebP, GIF, TGA, PNM),
// decoded into plain memory. The drawing layer keeps its own BMP reader and
// never links this: a caller that wants a bitmap makes one from the pixels
// (gdi::CreateBitmap), on the thread that owns the drawing layer's handles.
// ReadPicture touches no shared state but Qt's reentrant image reader, so it
// may run on any thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sw::pictures {

// Largest picture read: the drawing layer's load cap (64 Mpixel).
constexpr int64_t kMaxPixels = int64_t(1) << 26;
constexpr int32_t kMaxSide = 1 << 20;

enum class Failure { None, CannotOpen, NotAPicture, CutShort, TooLarge };

// The reason as it completes "... is <reason>" or stands after a file name:
// "cannot be opened", "not a picture", "cut short", "too large".
std::string_view FailureText(Failure failure);

// Top row first, one 32-bit pixel 0xFFRRGGBB each (bytes blue, green, red,
// 0xFF: the drawing layer's display format), no padding between rows.
struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
    Failure failure = Failure::None;

    explicit operator bool() const { return failure == Failure::None; }
};

// Decodes the first picture of the file. JPEG and TIFF orientation tags are
// applied, so the picture comes out upright; transparent and partly
// transparent pixels are laid over black; 16-bit channels are rounded to 8.
// The size is checked against the cap before any pixel is decoded.
Picture ReadPicture(const std::string& path);

}  // namespace sw::pictures
