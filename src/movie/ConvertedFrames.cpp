/*
 * Gives the container writers their frame rate as a reduced fraction and their converted rows,
 * with failures raised as run-time errors.
 */
#include "movie/ConvertedFrames.h"

#include <new>
#include <numeric>

#include "platform/runtime/Error.h"
#include "platform/runtime/RuntimeErrors.h"

namespace sw {

void SetFrameRate(container::ContainerSettings& settings, int32_t durationMs,
                  const std::optional<avi::FrameRate>& exact) {
    // A duration of 30 ms starts as 1000/30 and reduces by 10 to 100/3.
    const int64_t num = exact ? int64_t(exact->rate) : 1000;
    const int64_t den = exact ? int64_t(exact->scale) : int64_t(durationMs);
    // Also keeps the divisor below from being zero.
    if (num <= 0 || den <= 0) rt::Raise(rt::kInvalidArgument);
    const int64_t divisor = std::gcd(num, den);
    settings.rateNum = int(num / divisor);
    settings.rateDen = int(den / divisor);
}

const uint8_t* ConvertedRows(avi::FrameConverter& converter, cBmp& image, const cPalette* palette) {
    const uint8_t* rows = nullptr;
    try {
        rows = converter.Convert(image, palette);
    } catch (const std::bad_alloc&) {
        rt::Raise(rt::kOutOfMemory);
    }
    // A null result counts as out of memory too, so callers never need to check the pointer.
    if (!rows) rt::Raise(rt::kOutOfMemory);
    return rows;
}

}  // namespace sw
