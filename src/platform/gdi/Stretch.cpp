/*
 * Draws a rectangle of one bitmap into another at a different size, mirrored where the lengths
 * differ in sign. One Axis for columns and one for rows map destination offsets to source pixels
 * and are clipped up front, so the row loops need no bounds checks. Each row is gathered in a
 * scratch buffer, by nearest pixel or by averaging under HALFTONE, then brought to the target's
 * format and combined with what is there.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/gdi/BlitSupport.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/HandleTable.h"

namespace sw::gdi {

using namespace detail;

namespace {

// Where the destination pixels [0, destLength) of a scaled span take their
// source pixel from: the nearest source pixel to each destination centre.
struct Axis {
    int64_t destStart;    // leftmost/topmost destination pixel of the span
    int64_t destLength;
    int64_t sourceStart;
    int64_t sourceLength;
    bool mirrored;

    // A negative length runs back from `pos`, so pos 10 and length -4 become start 6 and length 4.
    // Two negative lengths cancel out; only one of them mirrors.
    Axis(int64_t pos, int64_t length, int64_t srcPos, int64_t srcLength)
        : destStart(length < 0 ? pos + length : pos),
          destLength(length < 0 ? -length : length),
          sourceStart(srcLength < 0 ? srcPos + srcLength : srcPos),
          sourceLength(srcLength < 0 ? -srcLength : srcLength),
          mirrored((length < 0) != (srcLength < 0)) {}

    // Scales the pixel centre i + 1/2, with both sides doubled to stay in whole numbers. From 4
    // source pixels to 2, offsets 0 and 1 take 1 and 3, or 2 and 0 when mirrored. `destLength`
    // must not be zero.
    int64_t SourceOf(int64_t i) const {
        const int64_t t = int64_t((__int128(2 * i + 1) * sourceLength) / (2 * __int128(destLength)));
        return mirrored ? sourceStart + sourceLength - 1 - t : sourceStart + t;
    }

    // The source pixels that destination pixel i covers, within [0,
    // sourceSize); at least its nearest pixel.
    Span Covered(int64_t i, int64_t sourceSize) const {
        // Neighbouring spans meet without gaps when reducing: 5 source pixels onto 2 give [0, 2)
        // and [2, 5). When enlarging, a span can come out empty and is widened to one pixel.
        int64_t t0 = int64_t((__int128(i) * sourceLength) / destLength);
        int64_t t1 = int64_t((__int128(i + 1) * sourceLength) / destLength);
        if (t1 <= t0) t1 = t0 + 1;
        Span s = mirrored ? Span{sourceStart + sourceLength - t1, sourceStart + sourceLength - t0}
                          : Span{sourceStart + t0, sourceStart + t1};
        s.lo = std::max<int64_t>(s.lo, 0);
        s.hi = std::min(s.hi, sourceSize);
        // Clipping can empty the span although the nearest pixel is inside. With 2 source pixels
        // from -1 drawn onto 3, offset 1 covers only pixel -1, but its nearest is pixel 0. This
        // relies on `i` coming from Inside.
        if (s.hi <= s.lo) s = Span{SourceOf(i), SourceOf(i) + 1};
        return s;
    }

    // Destination offsets whose pixel and source pixel both lie inside.
    Span Inside(int64_t destSize, int64_t sourceSize) const {
        // The destination is clipped by arithmetic, the source by stepping in from both ends. That
        // is enough because SourceOf only ever moves one way as i grows, so the offsets that fit
        // are contiguous. The result may have hi below lo, which callers must treat as empty.
        Span s{std::max<int64_t>(0, -destStart), std::min(destLength, destSize - destStart)};
        while (s.lo < s.hi && (SourceOf(s.lo) < 0 || SourceOf(s.lo) >= sourceSize)) ++s.lo;
        while (s.hi > s.lo && (SourceOf(s.hi - 1) < 0 || SourceOf(s.hi - 1) >= sourceSize)) --s.hi;
        return s;
    }
};

// Colour of source pixel x of a row, as a BGRX word.
uint32_t ColourAt(const Bitmap& source, const uint8_t* row, int64_t x) {
    return source.IsDib() ? PixelOf(source.colours[row[x]]) : reinterpret_cast<const uint32_t*>(row)[x];
}

// HALFTONE: every destination pixel is the average of the source pixels it
// covers, so a reduced picture keeps its fine detail as shades.
void StretchAveraged(const Bitmap& source, Bitmap& target, uint32_t rop, const Axis& across, const Axis& down,
                     Span cols, Span rows) {
    const int32_t count = int32_t(cols.hi - cols.lo);
    // The column spans are the same for every row, so they are worked out once.
    std::vector<Span> columns(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) columns[size_t(i)] = across.Covered(cols.lo + i, source.width);
    std::vector<uint64_t> sums(size_t(count) * 3);
    std::vector<uint32_t> averaged(static_cast<size_t>(count));
    std::vector<uint8_t> indices(target.IsDib() ? size_t(count) : 0);
    // An average is often a colour the target's table lacks, so an 8-bit target needs each one
    // matched to an index.
    const std::shared_ptr<ColourMatcher> matcher = target.IsDib() ? MatcherFor(target.colours.data(), 256) : nullptr;
    for (int64_t j = rows.lo; j < rows.hi; ++j) {
        const Span covered = down.Covered(j, source.height);
        std::fill(sums.begin(), sums.end(), 0);
        for (int64_t sy = covered.lo; sy < covered.hi; ++sy) {
            const uint8_t* row = source.Row(int32_t(sy));
            for (size_t i = 0; i < columns.size(); ++i)
                for (int64_t sx = columns[i].lo; sx < columns[i].hi; ++sx) {
                    const uint32_t c = ColourAt(source, row, sx);
                    sums[3 * i] += (c >> 16) & 0xFF;
                    sums[3 * i + 1] += (c >> 8) & 0xFF;
                    sums[3 * i + 2] += c & 0xFF;
                }
        }
        for (size_t i = 0; i < columns.size(); ++i) {
            // Never zero, since Covered gives at least one pixel each way. Adding n / 2 rounds to
            // nearest: a sum of 10 over 4 pixels gives 3, not 2.
            const uint64_t n = uint64_t(covered.hi - covered.lo) * uint64_t(columns[i].hi - columns[i].lo);
            averaged[i] = 0xFF000000u | uint32_t((sums[3 * i] + n / 2) / n) << 16 |
                          uint32_t((sums[3 * i + 1] + n / 2) / n) << 8 | uint32_t((sums[3 * i + 2] + n / 2) / n);
        }
        const uint8_t* converted = reinterpret_cast<const uint8_t*>(averaged.data());
        if (matcher) {
            matcher->MapRow(averaged.data(), count, indices.data());
            converted = indices.data();
        }
        uint8_t* out = target.Row(int32_t(down.destStart + j)) + (across.destStart + cols.lo) * BytesPerPixel(target);
        CombineRow(target, rop, converted, out, count);
    }
}

}  // namespace

bool StretchBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX,
                int32_t srcY, int32_t srcWidth, int32_t srcHeight, uint32_t rop) {
    // Equal negative sizes are not passed on here; they go through the Axis code, which normalises
    // them.
    if (width == srcWidth && height == srcHeight && width > 0 && height > 0)
        return BitBlt(dst, x, y, width, height, src, srcX, srcY, rop);
    Bitmap* target = nullptr;
    const Bitmap* source = nullptr;
    if (!ResolveBlit(dst, src, rop, target, source)) return false;
    // With no source there is nothing to scale, so the destination rectangle alone matters.
    if (!source) return BitBlt(dst, x, y, width, height, src, srcX, srcY, rop);
    // Zero lengths must stop here, because Axis divides by the destination length. Drawing nothing
    // counts as success.
    if (!target || width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0) return true;

    std::unique_ptr<Snapshot> snapshot;
    // Rows written early could be read again as source for later ones, so a bitmap stretched onto
    // itself is read through a snapshot, which must live until the last row is done.
    if (source == target) {
        snapshot = std::make_unique<Snapshot>(*source);
        source = &snapshot->view;
    }
    const Axis across(x, width, srcX, srcWidth), down(y, height, srcY, srcHeight);
    const Span cols = across.Inside(target->width, source->width);
    const Span rows = down.Inside(target->height, source->height);
    const int32_t count = int32_t(cols.hi - cols.lo);
    if (count <= 0 || rows.hi <= rows.lo) return true;
    // The mode is taken from the destination context, not the source's.
    if (FindDC(dst.value)->stretchMode == HALFTONE) {
        StretchAveraged(*source, *target, rop, across, down, cols, rows);
        return true;
    }

    // Looked up once, which spares a wide division for each pixel of every row.
    std::vector<int32_t> sourceColumns(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) sourceColumns[size_t(i)] = int32_t(across.SourceOf(cols.lo + i));
    RowConverter converter(*source, *target);
    std::vector<uint32_t> gathered(static_cast<size_t>(count)), buffer;
    // One buffer serves both source formats: 8-bit indices fill its first `count` bytes, 32-bit
    // pixels all of it.
    uint8_t* gatheredBytes = reinterpret_cast<uint8_t*>(gathered.data());
    for (int64_t j = rows.lo; j < rows.hi; ++j) {
        const uint8_t* in = source->Row(int32_t(down.SourceOf(j)));
        if (source->IsDib()) {
            for (int32_t i = 0; i < count; ++i) gatheredBytes[i] = in[sourceColumns[size_t(i)]];
        } else {
            const uint32_t* words = reinterpret_cast<const uint32_t*>(in);
            for (int32_t i = 0; i < count; ++i) gathered[size_t(i)] = words[sourceColumns[size_t(i)]];
        }
        uint8_t* out = target->Row(int32_t(down.destStart + j)) +
                       (across.destStart + cols.lo) * BytesPerPixel(*target);
        // Conversion comes first because the raster operation works on values in the target's
        // format; on an 8-bit target it combines indices, not colours.
        CombineRow(*target, rop, converter.Convert(gatheredBytes, count, buffer), out, count);
    }
    return true;
}

}  // namespace sw::gdi
