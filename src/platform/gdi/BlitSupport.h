#pragma once

// Pieces shared by the plain and the scaled blit.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/ColourMatch.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Objects.h"

namespace sw::gdi::detail {

// Turns rows of the source's format into the destination's format.
class RowConverter {
public:
    RowConverter(const Bitmap& source, const Bitmap& target);

    // The `count` pixels at `in`, in the destination's format; either `in`
    // itself or `buffer`'s memory.
    const uint8_t* Convert(const uint8_t* in, int32_t count, std::vector<uint32_t>& buffer);

private:
    bool sourceIsDib_;
    bool sourceIsPacked_;
    bool targetIsDib_;
    bool passThrough_ = false;
    uint8_t translate_[256] = {};
    uint32_t colours_[256] = {};
    std::shared_ptr<ColourMatcher> matcher_;
};

// out = rop(converted, out) for `count` pixels of the target's format.
void CombineRow(const Bitmap& target, uint32_t rop, const uint8_t* converted, uint8_t* out, int32_t count);

inline int BytesPerPixel(const Bitmap& bitmap) { return bitmap.bitsPerPixel / 8; }

// A copy of a bitmap's pixels, for copies within one bitmap.
struct Snapshot {
    std::vector<uint8_t> store;
    Bitmap view;

    explicit Snapshot(const Bitmap& original);
};

// Offsets [lo, hi) of a span.
struct Span {
    int64_t lo;
    int64_t hi;
};

// The part of a span of `length` at `pos` that lies inside [0, size) and
// whose partner at `otherPos` lies inside [0, otherSize).
Span ClipSpan(int64_t pos, int64_t length, int64_t size, int64_t otherPos, int64_t otherSize);

// Resolves the DCs of a blit. `target` is null when the destination is the
// screen (nothing to draw), `source` null when the rop needs none or the
// source is the screen. A source may stay packed when `packedSource` is set
// (callers that go through RowConverter). False for bad handles or rops.
bool ResolveBlit(HDC dst, HDC src, uint32_t rop, Bitmap*& target, const Bitmap*& source,
                 bool packedSource = false);

}  // namespace sw::gdi::detail
