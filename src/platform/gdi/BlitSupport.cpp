/*
 * Device contexts are resolved to bitmaps here, spans are trimmed to fit both surfaces, and pixel
 * rows are converted and merged by raster operation. RowConverter picks its tables or matcher once
 * at construction, and Convert then only applies them. CombineRow expects rows already in the
 * target's format, which is what Convert returns. Snapshot keeps a separate copy of the pixels, so
 * drawing into a bitmap cannot change rows still to be read.
 */
#include "platform/gdi/BlitSupport.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/BitmapStore.h"
#include "platform/gdi/HandleTable.h"
#include "platform/gdi/RasterOps.h"

namespace sw::gdi::detail {

RowConverter::RowConverter(const Bitmap& source, const Bitmap& target)
    : sourceIsDib_(source.IsDib()), sourceIsPacked_(source.IsPacked()), targetIsDib_(target.IsDib()) {
    if (sourceIsPacked_) {
        if (targetIsDib_) matcher_ = MatcherFor(target.colours.data(), 256);
    } else if (sourceIsDib_ && targetIsDib_) {
        // With equal palettes an index names the same colour on both sides, so rows can be handed
        // on untouched. Both tables must hold 256 entries.
        passThrough_ = std::equal(source.colours.begin(), source.colours.end(), target.colours.begin(),
                                  [](const RGBQUAD& a, const RGBQUAD& b) { return PixelOf(a) == PixelOf(b); });
        if (!passThrough_) {
            auto matcher = MatcherFor(target.colours.data(), 256);
            // Matching each palette entry once lets Convert translate a pixel with a single table
            // read.
            for (int i = 0; i < 256; ++i) translate_[i] = matcher->Nearest(PixelOf(source.colours[i]));
        }
    } else if (sourceIsDib_) {
        for (int i = 0; i < 256; ++i) colours_[i] = PixelOf(source.colours[i]);
    } else if (targetIsDib_) {
        matcher_ = MatcherFor(target.colours.data(), 256);
    } else {
        passThrough_ = true;
    }
}

const uint8_t* RowConverter::Convert(const uint8_t* in, int32_t count, std::vector<uint32_t>& buffer) {
    if (passThrough_) return in;
    // Four bytes a pixel are reserved for either target; for a DIB only the first `count` bytes
    // get filled.
    buffer.resize(size_t(count));
    uint8_t* bytes = reinterpret_cast<uint8_t*>(buffer.data());
    if (sourceIsPacked_ && targetIsDib_) {
        matcher_->MapPackedRow(in, count, bytes);
    } else if (sourceIsPacked_) {
        ExpandPackedRow(in, buffer.data(), count);
    } else if (sourceIsDib_ && targetIsDib_) {
        for (int32_t x = 0; x < count; ++x) bytes[x] = translate_[in[x]];
    } else if (sourceIsDib_) {
        for (int32_t x = 0; x < count; ++x) buffer[size_t(x)] = colours_[in[x]];
    } else {
        matcher_->MapRow(reinterpret_cast<const uint32_t*>(in), count, bytes);
    }
    return bytes;
}

void CombineRow(const Bitmap& target, uint32_t rop, const uint8_t* converted, uint8_t* out, int32_t count) {
    if (target.IsDib())
        ApplyRop(rop, converted, out, count);
    else
        ApplyRop(rop, reinterpret_cast<const uint32_t*>(converted), reinterpret_cast<uint32_t*>(out), count);
}

Snapshot::Snapshot(const Bitmap& original) {
    const size_t rowBytes = size_t(original.width) * size_t(BytesPerPixel(original));
    store.resize(rowBytes * size_t(original.height));
    for (int32_t y = 0; y < original.height; ++y)
        std::memcpy(store.data() + rowBytes * size_t(y), original.Row(y), rowBytes);
    view.width = original.width;
    view.height = original.height;
    view.bitsPerPixel = original.bitsPerPixel;
    view.strideBytes = int32_t(rowBytes);
    // The view points into `store`, so `store` must not be resized while the view is in use.
    view.memory = view.top = store.data();
    view.pitch = ptrdiff_t(rowBytes);
    view.colours = original.colours;
}

Span ClipSpan(int64_t pos, int64_t length, int64_t size, int64_t otherPos, int64_t otherSize) {
    // With pos -3, length 10, size 5, otherPos 2 and otherSize 20, lo is 3 and hi is min(10, 8,
    // 18) = 8, which covers positions 0 to 4.
    Span s{std::max<int64_t>({0, -pos, -otherPos}), std::min({length, size - pos, otherSize - otherPos})};
    if (s.hi < s.lo) s.hi = s.lo;
    return s;
}

bool ResolveBlit(HDC dst, HDC src, uint32_t rop, Bitmap*& target, const Bitmap*& source,
                 bool packedSource) {
    if (!FindDC(dst.value) || !IsKnownRop(rop)) return false;
    target = SurfaceOf(dst.value);
    source = nullptr;
    // A rop that ignores the source succeeds before `src` is looked at, so that handle may be
    // invalid.
    if (!RopUsesSource(rop)) return true;
    if (!FindDC(src.value)) return false;
    source = packedSource ? ReadableSurfaceOf(src.value) : SurfaceOf(src.value);
    if (!source) target = nullptr;  // the screen has nothing to read
    return true;
}

}  // namespace sw::gdi::detail
