#include "platform/vcm/Rle8Encoder.h"

#include <algorithm>

namespace sw::vcm {
namespace {

constexpr int32_t kMaxRun = 255;
// Runs shorter than this are cheaper inside an absolute run.
constexpr int32_t kWorthwhileRun = 3;

int32_t RunLength(const uint8_t* row, int32_t from, int32_t width) {
    const int32_t end = std::min(width, from + kMaxRun);
    int32_t to = from + 1;
    while (to < end && row[to] == row[from]) {
        ++to;
    }
    return to - from;
}

void PutRun(std::vector<uint8_t>& out, int32_t count, uint8_t value) {
    out.push_back(uint8_t(count));
    out.push_back(value);
}

// Pixels [from, to) that hold no worthwhile run. Absolute mode needs at least
// 3 pixels and is padded to a 16-bit boundary; shorter spans go as runs.
void PutLiterals(std::vector<uint8_t>& out, const uint8_t* row, int32_t from, int32_t to) {
    const int32_t count = to - from;
    if (count < kWorthwhileRun) {
        for (int32_t x = from; x < to; ++x) {
            PutRun(out, 1, row[x]);
        }
        return;
    }
    out.push_back(0);
    out.push_back(uint8_t(count));
    out.insert(out.end(), row + from, row + to);
    if (count % 2 != 0) {
        out.push_back(0);
    }
}

void EncodeRow(const uint8_t* row, int32_t width, std::vector<uint8_t>& out) {
    int32_t x = 0;
    while (x < width) {
        const int32_t run = RunLength(row, x, width);
        if (run >= kWorthwhileRun || run == width - x) {
            PutRun(out, run, row[x]);
            x += run;
            continue;
        }
        const int32_t from = x;
        while (x < width && x - from < kMaxRun && RunLength(row, x, width) < kWorthwhileRun) {
            ++x;
        }
        PutLiterals(out, row, from, x);
    }
}

}  // namespace

void EncodeRle8(const uint8_t* pixels, int32_t width, int32_t height, size_t stride,
                std::vector<uint8_t>& out) {
    out.clear();
    for (int32_t y = 0; y < height; ++y) {
        EncodeRow(pixels + size_t(y) * stride, width, out);
        if (y + 1 < height) {
            PutRun(out, 0, 0);  // end of line
        }
    }
    // Decoders built on libavcodec take a frame exactly as long as the
    // uncompressed one for an uncompressed frame; an end-of-line code before
    // the end of the bitmap changes nothing else but the length.
    if (out.size() + 2 == stride * size_t(height)) {
        PutRun(out, 0, 0);
    }
    PutRun(out, 0, 1);  // end of bitmap
}

}  // namespace sw::vcm
