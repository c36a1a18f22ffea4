#include "platform/container/Yuv420Rows.h"

namespace sw::container {
namespace {

// RGB to limited-range YUV in 15-bit fixed point. BT.601's are libswscale's
// long-standing table, which it keeps for that matrix; BT.709's follow from
// the matrix as libswscale rounds them. 16 bits each: products of 16-bit
// channels widened to 32 bits are the multiplies the vectoriser makes
// cheapest.
struct Coefficients {
    int16_t ry, gy, by, ru, gu, bu, rv, gv, bv;
};
constexpr Coefficients kBt601{8414, 16519, 3208, -4865, -9528, 14392, 14392, -12061, -2332};
constexpr Coefficients kBt709{5983, 20127, 2032, -3298, -11094, 14392, 14392, -13073, -1320};

// Luma: 16 plus the weighted sum, rounded to 14 bits, then to 8.
constexpr int32_t kLumaOffset = (16 << 15) + (1 << 8);
// Chroma from two pixels' sums: 128 plus the weighted sum, rounded to 14
// bits; two rows' of them then rounded to 8.
constexpr int32_t kChromaOffset = (256 << 15) + (1 << 9);

// The widest row converted in one go: a wider one goes in parts.
constexpr int kChunk = 1024;

// The rows are converted by the widest instructions the processor has. A
// ThreadSanitizer build keeps one version: the sanitizer instruments the
// function that picks a version, which the loader runs before the
// sanitizer is ready, and the program crashes before it starts.
#if defined(__SANITIZE_THREAD__)
#define SW_ROW_CLONES
#else
#define SW_ROW_CLONES __attribute__((target_clones("avx2", "default")))
#endif

// One row's channels apart (for the chroma that follows too), then its luma.
SW_ROW_CLONES void LumaRow(const uint8_t* __restrict bgr, int width, Coefficients k,
                           uint8_t* __restrict y, int16_t* __restrict channels) {
    int16_t* __restrict blue = channels;
    int16_t* __restrict green = channels + kChunk;
    int16_t* __restrict red = channels + 2 * kChunk;
    for (int x = 0; x < width; ++x) {
        blue[x] = bgr[3 * x];
        green[x] = bgr[3 * x + 1];
        red[x] = bgr[3 * x + 2];
    }
    for (int x = 0; x < width; ++x) {
        const int32_t sum = int32_t(red[x]) * k.ry + int32_t(green[x]) * k.gy + int32_t(blue[x]) * k.by;
        y[x] = uint8_t((((sum + kLumaOffset) >> 9) + 32) >> 6);
    }
}

// One row of each chroma plane from two rows' channels: each pixel pair's
// sums rounded to 14 bits, the two rows' then rounded to 8. The values
// never leave 14..240, so nothing needs clipping.
SW_ROW_CLONES void ChromaRow(const int16_t* __restrict upper, const int16_t* __restrict lower,
                             int pairs, Coefficients k, uint8_t* __restrict u,
                             uint8_t* __restrict v) {
    const int16_t* __restrict ub = upper;
    const int16_t* __restrict ug = upper + kChunk;
    const int16_t* __restrict ur = upper + 2 * kChunk;
    const int16_t* __restrict lb = lower;
    const int16_t* __restrict lg = lower + kChunk;
    const int16_t* __restrict lr = lower + 2 * kChunk;
    for (int x = 0; x < pairs; ++x) {
        const int16_t b0 = int16_t(ub[2 * x] + ub[2 * x + 1]), g0 = int16_t(ug[2 * x] + ug[2 * x + 1]),
                      r0 = int16_t(ur[2 * x] + ur[2 * x + 1]);
        const int16_t b1 = int16_t(lb[2 * x] + lb[2 * x + 1]), g1 = int16_t(lg[2 * x] + lg[2 * x + 1]),
                      r1 = int16_t(lr[2 * x] + lr[2 * x + 1]);
        const int32_t u0 = (int32_t(r0) * k.ru + int32_t(g0) * k.gu + int32_t(b0) * k.bu + kChromaOffset) >> 10;
        const int32_t u1 = (int32_t(r1) * k.ru + int32_t(g1) * k.gu + int32_t(b1) * k.bu + kChromaOffset) >> 10;
        const int32_t v0 = (int32_t(r0) * k.rv + int32_t(g0) * k.gv + int32_t(b0) * k.bv + kChromaOffset) >> 10;
        const int32_t v1 = (int32_t(r1) * k.rv + int32_t(g1) * k.gv + int32_t(b1) * k.bv + kChromaOffset) >> 10;
        u[x] = uint8_t((u0 + u1 + 64) >> 7);
        v[x] = uint8_t((v0 + v1 + 64) >> 7);
    }
}

}  // namespace

bool Yuv420RowsTake(int width, int height) {
    return width >= 2 && height >= 4 && width % 2 == 0 && height % 2 == 0;
}

void BgrToYuv420(const uint8_t* top, ptrdiff_t stride, int width, int height, YuvMatrix matrix,
                 uint8_t* const planes[3], const int linesizes[3]) {
    const Coefficients& k = matrix == YuvMatrix::Bt709 ? kBt709 : kBt601;
    // Three channels of two rows, one part of them at a time.
    int16_t channels[2][3 * kChunk];
    for (int row = 0; row + 1 < height; row += 2) {
        const uint8_t* bgr[2] = {top + stride * row, top + stride * (row + 1)};
        uint8_t* y[2] = {planes[0] + ptrdiff_t(linesizes[0]) * row, planes[0] + ptrdiff_t(linesizes[0]) * (row + 1)};
        uint8_t* u = planes[1] + ptrdiff_t(linesizes[1]) * (row / 2);
        uint8_t* v = planes[2] + ptrdiff_t(linesizes[2]) * (row / 2);
        for (int x = 0; x < width; x += kChunk) {
            const int part = width - x < kChunk ? width - x : kChunk;
            for (int i = 0; i < 2; ++i) LumaRow(bgr[i] + 3 * x, part, k, y[i] + x, channels[i]);
            ChromaRow(channels[0], channels[1], part / 2, k, u + x / 2, v + x / 2);
        }
    }
}

}  // namespace sw::container
