/*
 * Combines a rectangle of one DC's bitmap into another's under a raster operation. The rectangle
 * is clipped to both bitmaps, then each row is converted to the target's format and combined into
 * place. An empty or fully clipped rectangle counts as success.
 */
#include <memory>
#include <vector>

#include "platform/gdi/BlitSupport.h"
#include "platform/gdi/Gdi.h"

namespace sw::gdi {

using namespace detail;

bool BitBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX,
            int32_t srcY, uint32_t rop) {
    Bitmap* target = nullptr;
    const Bitmap* source = nullptr;
    if (!ResolveBlit(dst, src, rop, target, source, true)) return false;
    if (!target || width <= 0 || height <= 0) return true;

    std::unique_ptr<Snapshot> snapshot;
    // Within one bitmap, rows already written could be read again as source, so reading goes
    // through a snapshot that lives until the loop ends.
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
        // The spans are offsets into the rectangle, not coordinates: with x = -3, lo = 3 is column
        // 0.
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

}  // namespace sw::gdi
