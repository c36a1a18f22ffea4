/*
 * Applies one raster operation to a row of pixels, with one template serving both 32-bit pixels
 * and 8-bit indices. The public overloads differ only in the bits they force on in results: the X
 * byte for BGRX, none for indices.
 */
#include "platform/gdi/RasterOps.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/Types.h"

namespace sw::gdi::detail {
namespace {

// A null source reads as zeros. The cast drops the high bits that integer promotion adds to 8-bit
// values: ~0x0F becomes 0xF0. `keep` restores the X byte, as when XOR of two equal pixels gives 0
// and then 0xFF000000.
template <typename T, typename F>
void Combine(const T* src, T* dst, int32_t count, T keep, F f) {
    for (int32_t i = 0; i < count; ++i) dst[i] = T(f(src ? src[i] : T(0), dst[i]) | keep);
}

// `keep` holds the bits every result has set (the X byte of BGRX).
template <typename T>
void Apply(uint32_t rop, const T* src, T* dst, int32_t count, T keep) {
    switch (rop) {
        case SRCCOPY:
            // Rows may overlap, hence memmove. `keep` is not applied here, so 32-bit source pixels
            // must already have X = 0xFF.
            std::memmove(dst, src, size_t(count) * sizeof(T));
            break;
        case SRCPAINT:
            Combine(src, dst, count, keep, [](T s, T d) { return s | d; });
            break;
        case SRCAND:
            Combine(src, dst, count, keep, [](T s, T d) { return s & d; });
            break;
        case SRCINVERT:
            Combine(src, dst, count, keep, [](T s, T d) { return s ^ d; });
            break;
        case SRCERASE:
            Combine(src, dst, count, keep, [](T s, T d) { return s & ~d; });
            break;
        case NOTSRCCOPY:
            Combine(src, dst, count, keep, [](T s, T) { return ~s; });
            break;
        case NOTSRCERASE:
            Combine(src, dst, count, keep, [](T s, T d) { return ~(s | d); });
            break;
        case DSTINVERT:
            Combine(src, dst, count, keep, [](T, T d) { return ~d; });
            break;
        case BLACKNESS:
            std::fill(dst, dst + count, keep);
            break;
        case WHITENESS:
            std::fill(dst, dst + count, T(~T(0)));
            break;
        // An unknown code leaves the row as it was; callers can ask IsKnownRop first.
        default:
            break;
    }
}

}  // namespace

bool IsKnownRop(uint32_t rop) {
    switch (rop) {
        case SRCCOPY: case SRCPAINT: case SRCAND: case SRCINVERT: case SRCERASE:
        case NOTSRCCOPY: case NOTSRCERASE: case DSTINVERT: case BLACKNESS: case WHITENESS:
            return true;
        default:
            return false;
    }
}

// Unknown codes also answer true, so this is no test of validity.
bool RopUsesSource(uint32_t rop) { return rop != DSTINVERT && rop != BLACKNESS && rop != WHITENESS; }

void ApplyRop(uint32_t rop, const uint32_t* src, uint32_t* dst, int32_t count) {
    Apply<uint32_t>(rop, src, dst, count, 0xFF000000u);
}

void ApplyRop(uint32_t rop, const uint8_t* src, uint8_t* dst, int32_t count) {
    Apply<uint8_t>(rop, src, dst, count, 0);
}

}  // namespace sw::gdi::detail
