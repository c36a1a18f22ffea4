/*
 * Turns colour pixels into rows of palette indices, written bottom-up, by asking NearestColour for
 * the entry closest to a slightly shifted colour. Both Map overloads meet in the PixelRows one,
 * which picks the path: the threshold pattern takes its shift from the pixel's position alone,
 * diffusion from the errors of pixels already mapped. The pattern's strength is fixed at
 * construction from the table's size. The error rows and the second answer table are members
 * reused between frames, so one Ditherer must not run two Map calls at once.
 */
#include "quantise/Ditherer.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

namespace sw::quantise {
namespace {

// The 8x8 Bayer threshold matrix, 0 to 63.
constexpr uint8_t kBayer[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21},
};

// Below this many pixels a second thread costs more than it saves.
constexpr int64_t kSplitPixels = 64 * 1024;

uint8_t Clamp(int value) { return uint8_t(std::clamp(value, 0, 255)); }

// Colours spread evenly through the cube lie about 256 / cbrt(n) apart.
int Spread(size_t entries) { return int(256.0 / std::cbrt(double(std::clamp<size_t>(entries, 1, 256)))); }

}  // namespace

Ditherer::Ditherer(Dithering dithering, std::span<const gdi::RGBQUAD> entries)
    : Ditherer(dithering, std::make_shared<NearestColour>(entries), true) {}

// `answers` must not be null: the table size is read here. spread_ goes through nearest_, declared
// before it, because `answers` has been moved from by then. A table of 256 entries gives a spread
// of 40, one of 16 gives 101.
Ditherer::Ditherer(Dithering dithering, std::shared_ptr<NearestColour> answers, bool splitFrames)
    : dithering_(dithering),
      nearest_(std::move(answers)),
      splitFrames_(splitFrames),
      spread_(Spread(nearest_->Entries().size())) {}

void Ditherer::Map(const uint32_t* pixels, int32_t width, int32_t height, uint8_t* indices,
                   ptrdiff_t stride) {
    const PixelRows rows{reinterpret_cast<const uint8_t*>(pixels), ptrdiff_t(width) * 4, 4};
    Map(rows, width, height, indices, stride);
}

void Ditherer::Map(PixelRows pixels, int32_t width, int32_t height, uint8_t* indices,
                   ptrdiff_t stride) {
    if (dithering_ == Dithering::Ordered) {
        MapOrdered(pixels, width, height, indices, stride);
    } else if (pixels.bytesPerPixel == 3) {
        MapDiffused<3>(pixels, width, height, indices, stride);
    } else {
        MapDiffused<4>(pixels, width, height, indices, stride);
    }
}

void Ditherer::MapOrdered(PixelRows pixels, int32_t width, int32_t height, uint8_t* indices,
                          ptrdiff_t stride) {
    // The widening keeps the product from overflowing 32 bits. hardware_concurrency may return 0
    // when the count is unknown, which also means one thread.
    const bool split = splitFrames_ && int64_t(width) * height >= kSplitPixels &&
                       std::thread::hardware_concurrency() > 1;
    if (!split) {
        MapOrderedRows(*nearest_, pixels, width, height, 0, height, indices, stride);
        return;
    }
    // Built on the first split frame and kept, so its remembered answers serve later frames too.
    if (!lowerNearest_) lowerNearest_ = std::make_unique<NearestColour>(nearest_->Entries());
    // With 5 rows, this thread maps rows 0 and 1 and the other maps 2 to 4; the halves write
    // different output rows.
    const int32_t middle = height / 2;
    std::thread lower;
    try {
        lower = std::thread([&] {
            MapOrderedRows(*lowerNearest_, pixels, width, height, middle, height, indices, stride);
        });
    } catch (const std::system_error&) {  // no thread to be had: all on this one
        MapOrderedRows(*nearest_, pixels, width, height, 0, height, indices, stride);
        return;
    }
    MapOrderedRows(*nearest_, pixels, width, height, 0, middle, indices, stride);
    // The lambda holds references to this call's parameters and locals, so the thread must end
    // before they go.
    lower.join();
}

// The matrix is indexed by the row's number in the whole frame, not within the half, so the
// pattern runs on unbroken where two halves meet. With a spread of 40, offsets run from -19
// (threshold 0) to 19 (threshold 63), the same for all three channels.
void Ditherer::MapOrderedRows(NearestColour& nearest, PixelRows pixels, int32_t width,
                              int32_t height, int32_t first, int32_t last, uint8_t* indices,
                              ptrdiff_t stride) const {
    for (int32_t y = first; y < last; ++y) {
        const uint8_t* in = pixels.top + y * pixels.pitch;
        uint8_t* out = indices + (height - 1 - y) * stride;
        for (int32_t x = 0; x < width; ++x, in += pixels.bytesPerPixel) {
            // Centred on zero: the pattern neither lightens nor darkens.
            const int offset = ((2 * kBayer[y & 7][x & 7] - 63) * spread_) / 128;
            out[x] = nearest.Find(Clamp(in[2] + offset), Clamp(in[1] + offset), Clamp(in[0] + offset));
        }
    }
}

// Floyd-Steinberg: 7/16 of a pixel's error to the next pixel in the row's
// direction, 3/16, 5/16 and 1/16 to the three below; rows alternate direction.
template <int kBytes>
void Ditherer::MapDiffused(PixelRows pixels, int32_t width, int32_t height, uint8_t* indices,
                           ptrdiff_t stride) {
    const size_t rowWords = (size_t(width) + 2) * 3;  // one guard pixel at each end
    // Zeroes both rows, so no error is carried over from the previous frame.
    errors_.assign(rowWords * 2, 0);
    int* current = errors_.data();
    int* below = errors_.data() + rowWords;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* in = pixels.top + y * pixels.pitch;
        uint8_t* out = indices + (height - 1 - y) * stride;
        const bool rightward = (y % 2) == 0;
        const int step = rightward ? 1 : -1;
        // After the swap this row still holds errors already used, which would otherwise be
        // counted again.
        std::fill(below, below + rowWords, 0);
        for (int32_t i = 0; i < width; ++i) {
            const int32_t x = rightward ? i : width - 1 - i;
            int* here = current + (size_t(x) + 1) * 3;
            const uint8_t* pixel = in + size_t(x) * kBytes;
            // Sums stay in sixteenths until here, so small shares from several neighbours add up
            // before the division.
            const int wanted[3] = {pixel[2] + (here[0] + 8) / 16, pixel[1] + (here[1] + 8) / 16,
                                   pixel[0] + (here[2] + 8) / 16};
            const uint8_t index = nearest_->Find(Clamp(wanted[0]), Clamp(wanted[1]), Clamp(wanted[2]));
            out[x] = index;
            const gdi::RGBQUAD& got = nearest_->Entry(index);
            // Measured from the clamped colour, so an overshoot past 0 or 255 is dropped instead
            // of building up along the row.
            const int error[3] = {Clamp(wanted[0]) - got.rgbRed, Clamp(wanted[1]) - got.rgbGreen,
                                  Clamp(wanted[2]) - got.rgbBlue};
            int* next = here + step * 3;
            int* under = below + (size_t(x) + 1) * 3;
            for (int c = 0; c < 3; ++c) {
                // An error of 16 leaves 112, 48, 80 and 16 sixteenths, together 256, which is the
                // whole 16. At the row's ends some shares land in the guard pixels, which are
                // never read.
                next[c] += error[c] * 7;
                under[c - step * 3] += error[c] * 3;
                under[c] += error[c] * 5;
                under[c + step * 3] += error[c];
            }
        }
        std::swap(current, below);
    }
}

}  // namespace sw::quantise
