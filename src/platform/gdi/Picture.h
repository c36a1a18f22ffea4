#pragma once

// Pictures decoded from files into plain memory, away from the handle table:
// decoding may run on any thread (a loader running ahead of the movie
// writer), while the handle table is used by one thread only, which turns a
// picture into a bitmap with BitmapFromPicture.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gdi/Handles.h"
#include "platform/gdi/LoadFailure.h"
#include "platform/gdi/PixelStore.h"
#include "platform/gdi/Types.h"

namespace sw::gdi {

using ColourTable = std::array<RGBQUAD, 256>;

struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    // False: display-format BGRX pixels. True: a 24-bit uncompressed BMP's
    // own rows of packed blue, green, red with zeroed padding, kept as read,
    // so a movie frame of the same size needs no conversion at all.
    bool packed = false;
    // Set: 8-bit indices into these colours instead, bottom-up rows as in a
    // DIB section, each padded to 4 bytes (a frame already mapped onto a
    // movie's palette).
    std::shared_ptr<const ColourTable> colours;
    PixelStore store;
    uint8_t* top = nullptr;  // the top row
    ptrdiff_t pitch = 0;     // from one row to the one below (negative when stored bottom-up)

    uint8_t* Row(int32_t y) const { return top + y * pitch; }
    explicit operator bool() const { return store != nullptr; }
};

// A display-format picture with room for every pixel, not yet filled; empty
// when the size is over the cap or memory runs out. Safe on any thread, so
// every decoder allocates through it.
Picture NewBgrxPicture(int32_t width, int32_t height);
// An 8-bit picture on `colours`, its pixels not yet filled (the padding at
// each row's end zero); empty as above.
Picture NewIndexedPicture(int32_t width, int32_t height, std::shared_ptr<const ColourTable> colours);

// Turns a BGRX or packed picture into the 8-bit picture on `colours` that a
// blit of it into an 8-bit DIB section of those colours draws, index for
// index (the same nearest colours, ties and shared answers): a file's
// bottom-up packed rows in their own memory, any other picture into new
// memory. An empty or indexed picture, or one memory is refused for, stays
// as it is. Safe on any thread, and on several at once for different pictures.
void MapOntoColours(Picture& picture, std::shared_ptr<const ColourTable> colours);

// Reads and decodes a .bmp file (every form LoadImage reads). On failure the
// picture is empty and `why` (when given) says why; kNone when it decoded.
Picture DecodeBmpFile(const std::string& path, LoadFailure* why = nullptr);

// A bitmap holding the picture's pixels (taken over, not copied); null for
// an empty picture. Handle-table thread only.
HBITMAP BitmapFromPicture(Picture picture);

// The bitmap's own memory when it already holds exactly the rows GetDIBits
// would write for `info` (bitmap's width and a positive height equal to its
// own, bottom-up rows with zero padding: 24 bits of packed pixels, or 8 bits
// whose indices are into the colour table `info` gives); null otherwise. Valid while the bitmap lives and nothing draws into it.
const void* DIBitsInPlace(HBITMAP bitmap, const BITMAPINFO* info);

// A share in the memory of a bitmap that holds a 24-bit file's packed rows:
// while it is held, the rows DIBitsInPlace gave stay as they are, even
// after the bitmap is deleted or drawn into (drawing first turns packed rows
// into the display format in memory of their own). Empty for any other
// bitmap, whose memory may change in place. Safe to release on any thread.
std::shared_ptr<const void> KeepPackedRows(HBITMAP bitmap);

}  // namespace sw::gdi
