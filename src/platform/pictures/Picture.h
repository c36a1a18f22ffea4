#pragma once

// Picture files of every form the sources take, decoded into plain memory
// (gdi::Picture, display-format BGRX), on any thread: nothing here makes
// drawing-layer handles; the caller turns a picture into a bitmap with
// gdi::BitmapFromPicture on the thread that owns the handle table.
//
// BMP files stay with the drawing layer's own reader. PNG, JPEG, TIFF, WebP,
// GIF and PNM go through Qt's image reader (reentrant) with the distribution's
// format plugins; TGA through our own decoder.

#include <cstdint>
#include <string>

#include "platform/gdi/Picture.h"

namespace sw::pictures {

// Largest picture read: the drawing layer's load cap (64 Mpixel).
constexpr int64_t kMaxPixels = int64_t(1) << 26;
constexpr int32_t kMaxSide = 1 << 20;

// Why a file gave no picture, in words that follow "<file> is ".
inline constexpr const char* kCannotOpen = "cannot be opened";
inline constexpr const char* kNotAPicture = "not a picture";
inline constexpr const char* kCutShort = "cut short";
inline constexpr const char* kTooLarge = "too large";

// Any picture file: a file named .bmp or starting with "BM" is read by the
// drawing layer's BMP reader alone (gdi::DecodeBmpFile); anything else by
// ReadPicture. On failure the picture is empty and `why` says why.
gdi::Picture DecodePictureFile(const std::string& path, std::string* why = nullptr);

// The formats other than BMP, first picture of the file. JPEG and TIFF
// orientation tags are applied, so the picture comes out upright;
// transparent and partly transparent pixels are laid over black; 16-bit
// channels are rounded to 8. The size is checked against the cap before any
// pixel is decoded. BMP files are refused as "not a picture".
gdi::Picture ReadPicture(const std::string& path, std::string* why = nullptr);

// A picture of width x height display pixels (contents undefined); empty
// when memory is refused.
gdi::Picture NewPicture(int32_t width, int32_t height);

}  // namespace sw::pictures
