#pragma once

// The drawing layer: device contexts, display-compatible 32-bit bitmaps,
// 8-bit DIB sections, blits with nearest-colour mapping, brushes, logical
// palettes and BMP loading, with the platform's names and calling shapes.
//
// Every object lives in one handle table (single-threaded, like the user
// interface that uses it). A null, stale or wrong-kind handle makes a call
// fail — 0, false or a null handle — it is never dereferenced.
//
// Pixel formats
// - The display format is 32-bit BGRX: bytes blue, green, red, 0xFF per pixel
//   (the layout of a QImage in Format_RGB32), rows top-down.
// - DIB sections are 8 bits per pixel, bottom-up, rows padded to 4 bytes,
//   with a 256-entry colour table.
//
// Nearest colour
// Wherever a colour meets a colour table (a blit into a DIB section,
// GetDIBits into 8 bits, GetNearestPaletteIndex) the measure is the squared
// distance in RGB, dr² + dg² + db²; of equally near entries the lowest index
// wins. No dithering. Answers are remembered per colour table, so repeated
// blits with the same table (a new section per frame) cost little more than
// reading the pixels.

#include <cstdint>
#include <string>

#include "platform/gdi/Handles.h"
#include "platform/gdi/LoadFailure.h"
#include "platform/gdi/Types.h"

namespace sw::gdi {

// Largest bitmap any call makes: each side at most kMaxBitmapSide pixels and
// at most kMaxBitmapPixels pixels in all (1 GiB of BGRX). Larger requests give
// a null handle. The side limit is generous so that tall pictures (many
// frames stacked one under another) fit within the pixel limit.
constexpr int32_t kMaxBitmapSide = 1 << 20;
constexpr int64_t kMaxBitmapPixels = int64_t(1) << 28;

// Largest image LoadImage decodes from a file: 64 Mpixel (256 MiB of BGRX).
// A run-length (RLE8/RLE4) file is further held to 1024 pixels per byte of
// its pixel data once it is larger than 4 Mpixel, so that a few bytes cannot
// ask for hundreds of megabytes.
constexpr int64_t kMaxLoadPixels = int64_t(1) << 26;

// --- Device contexts -------------------------------------------------------

// "DISPLAY" (any case) gives a device context for the screen; other driver
// names give null. The screen DC has the display format but no surface of its
// own to draw on: blits into it draw nothing.
HDC CreateDC(const char* driver, const char* device = nullptr, const char* output = nullptr,
             const void* initData = nullptr);

// A memory DC in the display format; a null `hdc` means "compatible with the
// screen". It starts with the shared 1x1 stock bitmap selected.
HDC CreateCompatibleDC(HDC hdc);

// A DC that draws straight into caller-owned 32-bit BGRX memory (for example
// a QImage in Format_RGB32): `bits` is the top row, `strideBytes` the distance
// between rows (at least 4*width). The memory must outlive the DC. Null for a
// null or misaligned pointer (4-byte words), sizes below 1 or above the
// bitmap cap, or a stride that is short or not a whole number of words.
HDC CreateSurfaceDC(uint8_t* bits, int32_t width, int32_t height, int32_t strideBytes);

// Deletes the DC and anything it owns; the bitmap selected into it (other
// than its own) becomes free to select elsewhere or delete.
bool DeleteDC(HDC hdc);

// Selects a bitmap into a DC and returns the bitmap it displaced, or null
// when refused (bad handles, the screen DC, not a bitmap, a bitmap already
// selected into another DC, a surface DC's own bitmap offered to another DC).
// Selecting the bitmap that is already selected returns it.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);

// Deletes a bitmap, brush or palette. Fails (false) for a bitmap selected
// into a DC, for the stock bitmap and for stale handles.
bool DeleteObject(HGDIOBJ object);

// For a bitmap: copies up to `size` bytes of its BITMAP description to `out`
// and returns the number copied; with a null `out` returns sizeof(BITMAP).
// 0 for anything else.
int GetObject(HGDIOBJ object, int size, void* out);

// The stretch mode of a DC (default COLORONCOLOR); Set returns the old mode,
// or 0 when refused (bad DC or mode outside 1..4). HALFTONE averages the
// source pixels each destination pixel covers; the other modes take the
// source pixel nearest to each destination pixel's centre.
int SetStretchBltMode(HDC hdc, int mode);
int GetStretchBltMode(HDC hdc);

// --- Bitmaps ---------------------------------------------------------------

// An uninitialised bitmap in the display format; null for sizes below 1 or
// over the cap.
HBITMAP CreateCompatibleBitmap(HDC hdc, int32_t width, int32_t height);

// An 8-bit bottom-up DIB section from `info` (biBitCount 8, BI_RGB, positive
// width and height, colour table of biClrUsed entries or 256 when 0; missing
// entries are black). `*bits` receives the pixel memory (null on failure),
// which lives as long as the section. `hdc` may be null.
HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, uint32_t usage, void** bits,
                         void* section = nullptr, uint32_t offset = 0);

// Colour table of the DIB section selected into `hdc`: entries
// [start, start+count) clipped to 256. Returns how many were read/written,
// 0 when no DIB section is selected.
uint32_t GetDIBColorTable(HDC hdc, uint32_t start, uint32_t count, RGBQUAD* colours);
uint32_t SetDIBColorTable(HDC hdc, uint32_t start, uint32_t count, const RGBQUAD* colours);

// Converts scan lines [startScan, startScan+lines) (counted from the bottom)
// of `bitmap` into the layout of `info` — 24 bits (BGR) or 8 bits (nearest
// entry of info's colour table: biClrUsed entries, 256 when 0) — bottom row
// first, rows padded to 4 bytes. `hdc` must be a valid DC. Returns the number
// of lines written, 0 on failure. The bitmap's own rows are counted from its
// bottom; info's width gives the row length (pixels past the bitmap's width
// are left alone); a negative biHeight asks for the rows top-down. info's
// colour table is read, never written.
int GetDIBits(HDC hdc, HBITMAP bitmap, uint32_t startScan, uint32_t lines, void* bits,
              BITMAPINFO* info, uint32_t usage);

// --- Blits -----------------------------------------------------------------

// Copies the source rectangle onto the destination with a raster operation.
// Both rectangles are clipped to their bitmaps (negative positions, sizes
// past either edge); the parts that fall outside are left alone. Into an
// 8-bit section every source pixel becomes the nearest colour-table index
// first and the raster operation then works on indices; from an 8-bit
// section the index becomes its table colour. Raster operations that do not
// use the source (DSTINVERT, BLACKNESS, WHITENESS) ignore `src`.
bool BitBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX,
            int32_t srcY, uint32_t rop);

// Scaled copy; negative sizes mirror. Uses the destination's stretch mode.
bool StretchBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src,
                int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight, uint32_t rop);

// --- Brushes, fills, colours -------------------------------------------------

HBRUSH CreateSolidBrush(COLORREF colour);

// Fills [left, right) x [top, bottom) of the DC's bitmap, clipped. Returns
// false for bad handles. Into an 8-bit section the nearest index is used.
bool FillRect(HDC hdc, const RECT* rect, HBRUSH brush);

// A fixed light desktop theme; 0 for indices outside the table.
COLORREF GetSysColor(int index);

// A colour value (top byte 0) passes through; 0x80000000 | index names a
// system colour and translates; anything else fails. Returns 0 on success
// (and writes *out), nonzero (E_INVALIDARG) otherwise. `palette` may be null.
constexpr int32_t E_INVALIDARG = int32_t(0x80070057);
int32_t OleTranslateColor(uint32_t oleColour, HPALETTE palette, COLORREF* out);

// --- Palettes -----------------------------------------------------------------

// A logical palette of the description's palNumEntries entries (at least
// one, read past the declared single element); palVersion must be 0x300.
// Null when refused.
HPALETTE CreatePalette(const LOGPALETTE* description);

// Index of the palette entry nearest to `colour` (squared RGB distance, ties
// to the lower index); CLR_INVALID for a bad handle.
uint32_t GetNearestPaletteIndex(HPALETTE palette, COLORREF colour);

// --- Loading -------------------------------------------------------------------

// Loads a .bmp file as a display-format bitmap at its own size. Only the
// form LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE) is
// supported; anything else, or a file that is missing, unreadable, broken
// or over kMaxLoadPixels, gives null.
// Read: the OS/2 12-byte header and the 40, 52, 56, 108 and 124-byte
// headers; 1, 4, 8 bits (through Qt's reader), 16, 24, 32 bits plain or with
// bit fields (fields widened by repeating their bits), RLE8 and RLE4;
// bottom-up and top-down; short colour tables. Uncompressed pixel data
// shorter than the header promises gives null; run-length data that ends
// early gives what was decoded, and pixels the codes skip take the colour of
// entry 0.
HBITMAP LoadImage(const void* instance, const std::string& path, uint32_t type, int32_t desiredWidth,
                  int32_t desiredHeight, uint32_t flags);

// The decoder behind LoadImage, for bytes already in memory; `why`, when
// given, receives the outcome.
HBITMAP LoadBitmapFromMemory(const uint8_t* data, size_t size, LoadFailure* why = nullptr);

// Number of live objects in the handle table (leak checks in tests).
size_t LiveObjectCount();

}  // namespace sw::gdi
