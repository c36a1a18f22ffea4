#pragma once

// Picture files of every form the sources take, decoded into plain memory
// (gdi::Picture, display-format BGRX), on any thread: nothing here makes
// drawing-layer handles; the caller turns a picture into a bitmap with
// gdi::BitmapFromPicture on the thread that owns the handle table.
//
// BMP files stay with the drawing layer's own reader. PNG, JPEG, TIFF, WebP,
// GIF go through Qt's image reader (reentrant) with the distribution's format
// plugins, after checks of their structure that see data ending early; TGA
// and PNM through our own decoders; HEIF through libheif and camera RAW
// (known by name) through libraw.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/LoadFailure.h"

#include "platform/gdi/Picture.h"

namespace sw::pictures {

// Largest picture read: the drawing layer's load cap (64 Mpixel).
constexpr int64_t kMaxPixels = gdi::kMaxLoadPixels;
// The longest side read: libpng's limit, the smallest of the readers'.
constexpr int32_t kMaxSide = 1000000;

// Why a file gave no picture: the drawing layer's reasons, so every reader
// answers alike (gdi::LoadFailureText words them).
inline constexpr gdi::LoadFailure kCannotOpen = gdi::LoadFailure::kCannotOpen;
inline constexpr gdi::LoadFailure kNotAPicture = gdi::LoadFailure::kNotAPicture;
inline constexpr gdi::LoadFailure kCutShort = gdi::LoadFailure::kCutShort;
inline constexpr gdi::LoadFailure kTooLarge = gdi::LoadFailure::kTooLarge;
// A pixel value the headers do not allow (a colour-mapped index outside
// the map, a sample above the maximum): the headers and the data contradict.
inline constexpr gdi::LoadFailure kBadPixels = gdi::LoadFailure::kDamaged;

// The smallest size a caller needs of a picture whose upright size is
// given: a reader that can shrink while decoding (JPEG: by eighths, or by
// powers of two in Qt's reader for CMYK)
// decodes at the smallest such size at least this large.
struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;
};
using SizeNeeded = std::function<PictureSize(PictureSize)>;

// Any picture file: a file named .bmp or starting with "BM" is read by the
// drawing layer's BMP reader alone (gdi::DecodeBmpFile); a JPEG by libjpeg
// into the picture's memory (CMYK ones by Qt's reader); anything else by
// ReadPicture. On failure the picture is empty and `why` says why.
gdi::Picture DecodePictureFile(const std::string& path, gdi::LoadFailure* why = nullptr,
                               const SizeNeeded& needed = {});

// The formats other than BMP, first picture of the file. JPEG and TIFF
// orientation tags are applied, so the picture comes out upright;
// transparent and partly transparent pixels are laid over black; 16-bit
// channels are rounded to 8. The size is checked against the cap before any
// pixel is decoded. BMP files are refused as kNotAPicture.
gdi::Picture ReadPicture(const std::string& path, gdi::LoadFailure* why = nullptr,
                         const SizeNeeded& needed = {});

// Camera RAW files developed at half the sensor's size (each 2x2 block of
// sensor cells one pixel, no interpolation): about four times faster, for
// movies smaller than the pictures. Set before loading starts; every
// loading thread reads it.
void SetRawHalfSize(bool half);

}  // namespace sw::pictures
