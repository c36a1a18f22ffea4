/*
 * The leading bytes of a BMP file become a BmpLayout, or a reason for refusing them.
 * ParseBmpHeaders checks the signature and header size, lets ReadInfoHeader fill in the geometry
 * and masks, then tests depth, dimensions, colour table and pixel data in that order. Later steps
 * lean on earlier ones, since shifts, divisions and table reads use values already checked. Two
 * sizes are kept apart: `size` bounds what may be read, while `fileSize` bounds what the file can
 * hold.
 */
#include "platform/gdi/BmpHeader.h"

#include <algorithm>

#include "platform/gdi/BitmapStore.h"
#include "platform/gdi/Gdi.h"

namespace sw::gdi::detail {
namespace {

constexpr size_t kFileHeaderSize = 14;

// Run-length codes can skip most of a picture, so a few bytes could ask for
// the full load cap. A real run-length picture needs far less than a byte
// per kRlePixelsPerByte pixels; above that (and above a small floor) the
// file is refused before anything is allocated.
constexpr int64_t kRlePixelsPerByte = 1024;
// Pictures up to 4194304 pixels, such as 2048 by 2048, pass however few code bytes they have.
constexpr int64_t kRleFloorPixels = int64_t(1) << 22;

// Assembling values from bytes works at any alignment and on any host byte order.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }

bool DepthAllowed(int bpp, uint32_t compression) {
    switch (compression) {
        case BI_RGB:
            return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
        case BI_RLE8:
            return bpp == 8;
        case BI_RLE4:
            return bpp == 4;
        case BI_BITFIELDS:
            return bpp == 16 || bpp == 32;
        default:
            return false;
    }
}

void DefaultMasks(BmpLayout& layout) {
    if (layout.bitsPerPixel == 16) {
        layout.masks[0] = 0x7C00;
        layout.masks[1] = 0x03E0;
        layout.masks[2] = 0x001F;
    } else {
        layout.masks[0] = 0xFF0000;
        layout.masks[1] = 0x00FF00;
        layout.masks[2] = 0x0000FF;
    }
}

// Reads the info header at `p` (of `headerSize` bytes, all present); returns
// where the colour table starts, 0 when the header is refused.
size_t ReadInfoHeader(const uint8_t* data, size_t size, uint32_t headerSize, BmpLayout& layout,
                      uint32_t& tableEntries) {
    const uint8_t* p = data + kFileHeaderSize;
    size_t tableStart = kFileHeaderSize + headerSize;
    // The short form has unsigned 16-bit sides and no compression field, so the layout keeps its
    // BI_RGB and bottom-up defaults.
    if (headerSize == 12) {
        layout.core = true;
        layout.width = U16(p + 4);
        layout.height = U16(p + 6);
        layout.bitsPerPixel = U16(p + 10);
        tableEntries = layout.bitsPerPixel <= 8 ? (1u << layout.bitsPerPixel) : 0;
        return tableStart;
    }
    layout.width = int32_t(U32(p + 4));
    const int32_t height = int32_t(U32(p + 8));
    // This value has no positive counterpart in 32 bits, so negating it below would overflow.
    if (height == INT32_MIN) return 0;
    layout.topDown = height < 0;
    layout.height = height < 0 ? -height : height;
    layout.bitsPerPixel = U16(p + 14);
    layout.compression = U32(p + 16);
    const uint32_t used = U32(p + 32);
    if (layout.bitsPerPixel <= 8) {
        const uint32_t full = 1u << layout.bitsPerPixel;
        // A count of 0 means a full table, and larger counts are cut: at 8 bits, 300 becomes 256.
        tableEntries = used == 0 ? full : std::min(used, full);
    }
    if (layout.compression == BI_BITFIELDS) {
        // Offset 40 serves all the longer headers: in those of 52 bytes or more the masks lie
        // inside the header, while after a 40-byte one they push the colour table from 54 to 66.
        const uint8_t* masks = p + 40;
        if (headerSize == 40) {  // the masks follow the header
            if (size < tableStart + 12) return 0;
            tableStart += 12;
        }
        for (int i = 0; i < 3; ++i) layout.masks[i] = U32(masks + 4 * i);
    } else {
        DefaultMasks(layout);
    }
    return tableStart;
}

}  // namespace

std::optional<BmpLayout> ParseBmp(const uint8_t* data, size_t size, LoadFailure* why) {
    return ParseBmpHeaders(data, size, size, why);
}

std::optional<BmpLayout> ParseBmpHeaders(const uint8_t* data, size_t size, size_t fileSize,
                                         LoadFailure* why) {
    // From here on `size` never exceeds `fileSize`, even if the caller passes a larger buffer.
    size = std::min(size, fileSize);
    const auto refuse = [why](LoadFailure reason) -> std::optional<BmpLayout> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (fileSize == 0) return refuse(LoadFailure::kEmpty);
    if (!data || size < 2 || data[0] != 'B' || data[1] != 'M') return refuse(LoadFailure::kNotAPicture);
    // The header's own size field occupies bytes 14 to 17, so 18 bytes must be present before it
    // is read.
    if (size < kFileHeaderSize + 4) return refuse(LoadFailure::kCutShort);
    const uint32_t headerSize = U32(data + kFileHeaderSize);
    const bool knownHeader = headerSize == 12 || headerSize == 40 || headerSize == 52 ||
                             headerSize == 56 || headerSize == 108 || headerSize == 124;
    if (!knownHeader) return refuse(LoadFailure::kUnsupportedForm);
    if (size < kFileHeaderSize + headerSize) return refuse(LoadFailure::kCutShort);

    BmpLayout layout;
    uint32_t tableEntries = 0;
    const size_t tableStart = ReadInfoHeader(data, size, headerSize, layout, tableEntries);
    // Zero cannot be a real table start, as the smallest is 26. A 40-byte header with bit fields
    // in only 60 bytes lacks its masks, so it counts as cut short.
    if (tableStart == 0) return refuse(size < kFileHeaderSize + headerSize + 12 ? LoadFailure::kCutShort
                                                                                 : LoadFailure::kDamaged);
    if (!DepthAllowed(layout.bitsPerPixel, layout.compression)) return refuse(LoadFailure::kUnsupportedForm);
    // Run-length codes are decoded from the bottom row upwards, so a top-down form is refused.
    if (layout.topDown && (layout.compression == BI_RLE8 || layout.compression == BI_RLE4))
        return refuse(LoadFailure::kDamaged);
    if (layout.width < 1 || layout.height < 1) return refuse(LoadFailure::kDamaged);
    // The product is taken in 64 bits so that it cannot wrap before it is compared with the cap.
    if (layout.width > kMaxBitmapSide || layout.height > kMaxBitmapSide ||
        int64_t(layout.width) * layout.height > kMaxLoadPixels)
        return refuse(LoadFailure::kTooLarge);

    // The colour table: as many entries as fit before the pixel data.
    // Pixel data inside the headers is a broken file; 0 means "right after
    // the colour table".
    const uint32_t offBits = U32(data + 10);
    if (offBits != 0 && offBits < tableStart) return refuse(LoadFailure::kDamaged);
    const size_t entrySize = layout.core ? 3 : 4;
    const size_t tableLimit = offBits != 0 && offBits <= size ? offBits : size;
    // With a table at 54 and pixels at 118, 64 bytes of 4-byte entries leave room for 16 colours.
    const size_t fitting = (tableLimit - std::min(tableLimit, tableStart)) / entrySize;
    layout.colours.resize(std::min<size_t>(tableEntries, fitting));
    for (size_t i = 0; i < layout.colours.size(); ++i) {
        const uint8_t* e = data + tableStart + i * entrySize;
        layout.colours[i] = RGBQUAD{e[0], e[1], e[2], 0};
    }
    // DecodeIndexed clamps indices to the last entry, which needs at least one. An empty table
    // counts as cut short only when its limit is the end of the file.
    if (layout.bitsPerPixel <= 8 && layout.colours.empty())
        return refuse(tableLimit < fileSize ? LoadFailure::kDamaged : LoadFailure::kCutShort);

    layout.pixelOffset = offBits != 0 ? offBits : tableStart + layout.colours.size() * entrySize;
    // Must precede the subtraction below, which is unsigned and would wrap.
    if (layout.pixelOffset > fileSize) return refuse(LoadFailure::kCutShort);
    layout.pixelBytes = fileSize - layout.pixelOffset;
    layout.stride = size_t(DibStride(layout.width, layout.bitsPerPixel));
    const bool compressed = layout.compression == BI_RLE8 || layout.compression == BI_RLE4;
    const int64_t pixels = int64_t(layout.width) * layout.height;
    // For example, 8192 code bytes allow 8388608 pixels.
    if (compressed && pixels > std::max<int64_t>(kRleFloorPixels, kRlePixelsPerByte * int64_t(layout.pixelBytes)))
        return refuse(LoadFailure::kDamaged);
    // The last row may come without its padding.
    const size_t lastRow = (size_t(layout.width) * size_t(layout.bitsPerPixel) + 7) / 8;
    // Dividing avoids a product that could overflow, and the first test keeps the subtraction from
    // wrapping. With a last row of 9 bytes, stride 12 and height 2, 21 bytes pass and 20 do not.
    if (!compressed && (layout.pixelBytes < lastRow ||
                        (layout.pixelBytes - lastRow) / layout.stride < size_t(layout.height - 1)))
        return refuse(LoadFailure::kCutShort);
    return layout;
}

}  // namespace sw::gdi::detail
