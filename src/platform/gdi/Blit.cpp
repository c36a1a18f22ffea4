#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gdi/ColourMatch.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/HandleTable.h"
#include "platform/gdi/RasterOps.h"

namespace sw::gdi {

using namespace detail;

namespace {

// Turns rows of the source's format into the destination's format.
class RowConverter {
public:
    RowConverter(const Bitmap& source, const Bitmap& target)
        : sourceIsDib_(source.IsDib()), targetIsDib_(target.IsDib()) {
        if (sourceIsDib_ && targetIsDib_) {
            passThrough_ = std::equal(source.colours.begin(), source.colours.end(), target.colours.begin(),
                                      [](const RGBQUAD& a, const RGBQUAD& b) {
                                          return PixelOf(a) == PixelOf(b);
                                      });
            if (!passThrough_) {
                auto matcher = MatcherFor(target.colours.data(), 256);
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

    // The `count` pixels at `in`, in the destination's format; either `in`
    // itself or `buffer`'s memory.
    const uint8_t* Convert(const uint8_t* in, int32_t count, std::vector<uint32_t>& buffer) {
        if (passThrough_) return in;
        buffer.resize(size_t(count));
        uint8_t* bytes = reinterpret_cast<uint8_t*>(buffer.data());
        if (sourceIsDib_ && targetIsDib_) {
            for (int32_t x = 0; x < count; ++x) bytes[x] = translate_[in[x]];
        } else if (sourceIsDib_) {
            for (int32_t x = 0; x < count; ++x) buffer[size_t(x)] = colours_[in[x]];
        } else {
            matcher_->MapRow(reinterpret_cast<const uint32_t*>(in), count, bytes);
        }
        return bytes;
    }

private:
    bool sourceIsDib_;
    bool targetIsDib_;
    bool passThrough_ = false;
    uint8_t translate_[256] = {};
    uint32_t colours_[256] = {};
    std::shared_ptr<ColourMatcher> matcher_;
};

void CombineRow(const Bitmap& target, uint32_t rop, const uint8_t* converted, uint8_t* out, int32_t count) {
    if (target.IsDib())
        ApplyRop(rop, converted, out, count);
    else
        ApplyRop(rop, reinterpret_cast<const uint32_t*>(converted), reinterpret_cast<uint32_t*>(out), count);
}

int BytesPerPixel(const Bitmap& bitmap) { return bitmap.bitsPerPixel / 8; }

// A copy of a bitmap's pixels, for copies within one bitmap.
struct Snapshot {
    std::vector<uint8_t> store;
    Bitmap view;

    explicit Snapshot(const Bitmap& original) {
        const size_t rowBytes = size_t(original.width) * size_t(BytesPerPixel(original));
        store.resize(rowBytes * size_t(original.height));
        for (int32_t y = 0; y < original.height; ++y)
            std::memcpy(store.data() + rowBytes * size_t(y), original.Row(y), rowBytes);
        view.width = original.width;
        view.height = original.height;
        view.bitsPerPixel = original.bitsPerPixel;
        view.strideBytes = int32_t(rowBytes);
        view.memory = view.top = store.data();
        view.pitch = ptrdiff_t(rowBytes);
        view.colours = original.colours;
    }
};

// The part [lo, hi) of a span of `length` at `pos` that lies inside [0, size)
// and whose partner at `otherPos` lies inside [0, otherSize).
struct Span {
    int64_t lo;
    int64_t hi;
};
Span ClipSpan(int64_t pos, int64_t length, int64_t size, int64_t otherPos, int64_t otherSize) {
    Span s{std::max<int64_t>({0, -pos, -otherPos}), std::min({length, size - pos, otherSize - otherPos})};
    if (s.hi < s.lo) s.hi = s.lo;
    return s;
}

// Resolves the DCs of a blit. `target` is null when the destination is the
// screen (nothing to draw), `source` null when the rop needs none or the
// source is the screen. False for bad handles or rops.
bool ResolveBlit(HDC dst, HDC src, uint32_t rop, Bitmap*& target, const Bitmap*& source) {
    if (!FindDC(dst.value) || !IsKnownRop(rop)) return false;
    target = SurfaceOf(dst.value);
    source = nullptr;
    if (!RopUsesSource(rop)) return true;
    if (!FindDC(src.value)) return false;
    source = SurfaceOf(src.value);
    if (!source) target = nullptr;  // the screen has nothing to read
    return true;
}

}  // namespace

bool BitBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX,
            int32_t srcY, uint32_t rop) {
    Bitmap* target = nullptr;
    const Bitmap* source = nullptr;
    if (!ResolveBlit(dst, src, rop, target, source)) return false;
    if (!target || width <= 0 || height <= 0) return true;

    std::unique_ptr<Snapshot> snapshot;
    if (source == target) {
        snapshot = std::make_unique<Snapshot>(*source);
        source = &snapshot->view;
    }
    // With no source, clip against the destination only.
    const int64_t srcW = source ? source->width : INT64_MAX / 4, srcH = source ? source->height : INT64_MAX / 4;
    const int64_t sx = source ? srcX : 0, sy = source ? srcY : 0;
    const Span cols = ClipSpan(x, width, target->width, sx, srcW);
    const Span rows = ClipSpan(y, height, target->height, sy, srcH);
    const int32_t count = int32_t(cols.hi - cols.lo);
    if (count <= 0) return true;

    std::unique_ptr<RowConverter> converter;
    if (source) converter = std::make_unique<RowConverter>(*source, *target);
    std::vector<uint32_t> buffer;
    for (int64_t j = rows.lo; j < rows.hi; ++j) {
        uint8_t* out = target->Row(int32_t(y + j)) + (x + cols.lo) * BytesPerPixel(*target);
        const uint8_t* converted = nullptr;
        if (source) {
            const uint8_t* in = source->Row(int32_t(sy + j)) + (sx + cols.lo) * BytesPerPixel(*source);
            converted = converter->Convert(in, count, buffer);
        }
        CombineRow(*target, rop, converted, out, count);
    }
    return true;
}

namespace {

// Where the destination pixels [0, destLength) of a scaled span take their
// source pixel from: the nearest source pixel to each destination centre.
struct Axis {
    int64_t destStart;    // leftmost/topmost destination pixel of the span
    int64_t destLength;
    int64_t sourceStart;
    int64_t sourceLength;
    bool mirrored;

    Axis(int64_t pos, int64_t length, int64_t srcPos, int64_t srcLength)
        : destStart(length < 0 ? pos + length : pos),
          destLength(length < 0 ? -length : length),
          sourceStart(srcLength < 0 ? srcPos + srcLength : srcPos),
          sourceLength(srcLength < 0 ? -srcLength : srcLength),
          mirrored((length < 0) != (srcLength < 0)) {}

    int64_t SourceOf(int64_t i) const {
        const int64_t t = int64_t((__int128(2 * i + 1) * sourceLength) / (2 * __int128(destLength)));
        return mirrored ? sourceStart + sourceLength - 1 - t : sourceStart + t;
    }

    // Destination offsets whose pixel and source pixel both lie inside.
    Span Inside(int64_t destSize, int64_t sourceSize) const {
        Span s{std::max<int64_t>(0, -destStart), std::min(destLength, destSize - destStart)};
        while (s.lo < s.hi && (SourceOf(s.lo) < 0 || SourceOf(s.lo) >= sourceSize)) ++s.lo;
        while (s.hi > s.lo && (SourceOf(s.hi - 1) < 0 || SourceOf(s.hi - 1) >= sourceSize)) --s.hi;
        return s;
    }
};

}  // namespace

bool StretchBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX,
                int32_t srcY, int32_t srcWidth, int32_t srcHeight, uint32_t rop) {
    if (width == srcWidth && height == srcHeight && width > 0 && height > 0)
        return BitBlt(dst, x, y, width, height, src, srcX, srcY, rop);
    Bitmap* target = nullptr;
    const Bitmap* source = nullptr;
    if (!ResolveBlit(dst, src, rop, target, source)) return false;
    if (!source) return BitBlt(dst, x, y, width, height, src, srcX, srcY, rop);
    if (!target || width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0) return true;

    std::unique_ptr<Snapshot> snapshot;
    if (source == target) {
        snapshot = std::make_unique<Snapshot>(*source);
        source = &snapshot->view;
    }
    const Axis across(x, width, srcX, srcWidth), down(y, height, srcY, srcHeight);
    const Span cols = across.Inside(target->width, source->width);
    const Span rows = down.Inside(target->height, source->height);
    const int32_t count = int32_t(cols.hi - cols.lo);
    if (count <= 0 || rows.hi <= rows.lo) return true;

    std::vector<int32_t> sourceColumns(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) sourceColumns[size_t(i)] = int32_t(across.SourceOf(cols.lo + i));
    RowConverter converter(*source, *target);
    std::vector<uint32_t> gathered(static_cast<size_t>(count)), buffer;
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
        CombineRow(*target, rop, converter.Convert(gatheredBytes, count, buffer), out, count);
    }
    return true;
}

}  // namespace sw::gdi
