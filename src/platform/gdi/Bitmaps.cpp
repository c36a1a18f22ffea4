/*
 * Creates bitmaps and 8-bit DIB sections, reads and replaces the colour table of a selected
 * section, and copies a bitmap's rows out as 24-bit or 8-bit pixels. A source may be packed
 * 24-bit, indexed or 32-bit, and GetDIBits picks the conversion for each. For 8-bit output it
 * first gets a matcher for the caller's colour table, which every source kind then goes through.
 * Bad arguments give a null handle or 0.
 */
#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "platform/gdi/BitmapStore.h"
#include "platform/gdi/ColourMatch.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/HandleTable.h"

namespace sw::gdi {

using namespace detail;

namespace {

// Entries a header's colour table holds for 8 bits: biClrUsed, 256 when 0.
uint32_t TableSize(const BITMAPINFOHEADER& header) {
    // Capped at 256, the number of values an 8-bit index can take, whatever the header claims.
    return header.biClrUsed == 0 ? 256u : std::min<uint32_t>(header.biClrUsed, 256u);
}

// The selected bitmap of `hdc` when it is a DIB section.
Bitmap* SelectedDib(HDC hdc) {
    Bitmap* bitmap = SurfaceOf(hdc.value);
    return bitmap && bitmap->IsDib() ? bitmap : nullptr;
}

// memcpy because a position in a 24-bit row need not be aligned for a 32-bit write.
void Store32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// BGRX pixels to packed BGR, four pixels into three words at a time: the
// frame loop of every 24-bit movie runs through here, once per pixel.
void PackRowTo24(const uint32_t* in, int32_t count, uint8_t* out) {
    int32_t x = 0;
    for (; x + 4 <= count; x += 4, out += 12) {
        // The fourth byte is masked off, or the shifts below would mix it into a neighbouring
        // pixel.
        const uint32_t p0 = in[x] & 0xFFFFFF, p1 = in[x + 1] & 0xFFFFFF;
        const uint32_t p2 = in[x + 2] & 0xFFFFFF, p3 = in[x + 3] & 0xFFFFFF;
        // Little-endian words: with p0 = 0x332211 and p1 = 0x665544 the first is 0x44332211,
        // stored as 11 22 33 44, and the second begins with p1's remaining 55 66.
        Store32(out, p0 | (p1 << 24));
        Store32(out + 4, (p1 >> 8) | (p2 << 16));
        Store32(out + 8, (p2 >> 16) | (p3 << 8));
    }
    // The last one to three pixels go byte by byte, so nothing is written past the row's end.
    for (; x < count; ++x, out += 3) {
        out[0] = uint8_t(in[x]);
        out[1] = uint8_t(in[x] >> 8);
        out[2] = uint8_t(in[x] >> 16);
    }
}

// Writes exactly count * 3 bytes and leaves any row padding alone; `count` must not exceed the
// source's width.
void RowTo24(const Bitmap& source, int32_t y, int32_t count, uint8_t* out) {
    const uint8_t* row = source.Row(y);
    if (source.IsPacked()) {
        std::memcpy(out, row, size_t(count) * 3);
        return;
    }
    if (source.IsDib()) {
        for (int32_t x = 0; x < count; ++x, out += 3) {
            const RGBQUAD& q = source.colours[row[x]];
            out[0] = q.rgbBlue;
            out[1] = q.rgbGreen;
            out[2] = q.rgbRed;
        }
        return;
    }
    PackRowTo24(reinterpret_cast<const uint32_t*>(row), count, out);
}

}  // namespace

HBITMAP CreateCompatibleBitmap(HDC hdc, int32_t width, int32_t height) {
    // The DC is only checked for existence, and a null one is accepted; its own bitmap has no
    // influence on the new one's format.
    if (hdc && !FindDC(hdc.value)) return HBITMAP{};
    return HBITMAP{NewCompatibleBitmap(width, height)};
}

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, uint32_t usage, void** bits, void* section,
                         uint32_t) {
    // Cleared first, so every early return leaves the caller with a null pointer.
    if (bits) *bits = nullptr;
    if (!info || usage != DIB_RGB_COLORS || section != nullptr || (hdc && !FindDC(hdc.value)))
        return HBITMAP{};
    const BITMAPINFOHEADER& header = info->bmiHeader;
    // SizeWithinCap also refuses a negative biHeight, so top-down sections are not made and the
    // layout below can assume bottom-up.
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biBitCount != 8 ||
        header.biCompression != BI_RGB || header.biPlanes != 1 ||
        !SizeWithinCap(header.biWidth, header.biHeight))
        return HBITMAP{};
    const int64_t stride = DibStride(header.biWidth, 8);
    Bitmap dib;
    dib.bitsPerPixel = 8;
    dib.width = header.biWidth;
    dib.height = header.biHeight;
    dib.strideBytes = int32_t(stride);
    dib.owned = NewPixelStore(size_t(stride) * size_t(header.biHeight), true);
    if (!dib.owned) return HBITMAP{};
    dib.memory = dib.owned.get();
    dib.top = dib.memory + (header.biHeight - 1) * stride;
    dib.pitch = -stride;
    std::copy_n(info->bmiColors, TableSize(header), dib.colours.begin());
    const uint32_t handle = AddBitmap(std::move(dib));
    // `dib` has been moved from, so the address comes from the stored bitmap. It is the start of
    // the memory, which holds the bottom row, not `top`.
    if (bits) *bits = FindBitmap(handle)->memory;
    return HBITMAP{handle};
}

uint32_t GetDIBColorTable(HDC hdc, uint32_t start, uint32_t count, RGBQUAD* colours) {
    const Bitmap* dib = SelectedDib(hdc);
    if (!dib || !colours || start >= 256) return 0;
    // `start` is below 256 here, so the subtraction cannot wrap: start 250 with count 10 copies 6
    // entries.
    const uint32_t n = std::min(count, 256 - start);
    std::copy_n(dib->colours.begin() + start, n, colours);
    return n;
}

uint32_t SetDIBColorTable(HDC hdc, uint32_t start, uint32_t count, const RGBQUAD* colours) {
    Bitmap* dib = SelectedDib(hdc);
    if (!dib || !colours || start >= 256) return 0;
    const uint32_t n = std::min(count, 256 - start);
    // The pixels keep their indexes, so they take on the new colours wherever the table is next
    // looked up.
    std::copy_n(colours, n, dib->colours.begin() + start);
    return n;
}

int GetDIBits(HDC hdc, HBITMAP bitmap, uint32_t startScan, uint32_t lines, void* bits,
              BITMAPINFO* info, uint32_t usage) {
    const Bitmap* source = FindBitmap(bitmap.value);
    if (!FindDC(hdc.value) || !source || !bits || !info || usage != DIB_RGB_COLORS) return 0;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const int bpp = header.biBitCount;
    if (header.biCompression != BI_RGB || (bpp != 24 && bpp != 8) || header.biWidth < 1 ||
        header.biHeight == 0)
        return 0;
    if (startScan >= uint32_t(source->height)) return 0;
    const uint32_t count = std::min<uint32_t>(lines, uint32_t(source->height) - startScan);
    // Columns of the buffer beyond the source's width are left as they were.
    const int32_t pixels = std::min(header.biWidth, source->width);
    // Taken from the header's width, not from `pixels`, since it describes the caller's buffer: 5
    // pixels at 24 bits are 15 bytes, padded to 16.
    const size_t stride = size_t(DibStride(header.biWidth, bpp));
    uint8_t* out = static_cast<uint8_t*>(bits);

    std::shared_ptr<ColourMatcher> matcher;
    std::vector<uint8_t> translate;  // 8-bit source index -> target index
    if (bpp == 8) {
        matcher = MatcherFor(info->bmiColors, TableSize(header));
        if (source->IsDib()) {
            translate.resize(256);
            // Matching the 256 table entries once leaves a single lookup per pixel in the loop
            // below.
            for (int i = 0; i < 256; ++i) translate[i] = matcher->Nearest(PixelOf(source->colours[i]));
        }
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t scan = startScan + i;  // counted from the bottom
        // With height 10 and startScan 2, the first scan is row 7 from the top. It goes to the
        // buffer's first row, or to its last when biHeight is negative.
        const int32_t y = source->height - 1 - int32_t(scan);
        // A negative biHeight asks for top-down rows in the buffer.
        uint8_t* row = out + stride * (header.biHeight > 0 ? i : count - 1 - i);
        if (bpp == 24) {
            RowTo24(*source, y, pixels, row);
        } else if (source->IsDib()) {
            const uint8_t* in = source->Row(y);
            for (int32_t x = 0; x < pixels; ++x) row[x] = translate[in[x]];
        } else if (source->IsPacked()) {
            matcher->MapPackedRow(source->Row(y), pixels, row);
        } else {
            matcher->MapRow(reinterpret_cast<const uint32_t*>(source->Row(y)), pixels, row);
        }
    }
    return int(count);
}

}  // namespace sw::gdi
