#include "platform/vcm/Rle8Encoder.h"

#include <algorithm>

namespace sw::vcm {
namespace {

constexpr int32_t kMaxRun = 255;
// Runs shorter than this are cheaper inside an absolute run.
constexpr int32_t kWorthwhileRun = 3;

// Unchanged pixels between two changes that are cheaper to repeat than to
// skip with a 4-byte delta code.
constexpr int32_t kWorthwhileSkip = 4;

int32_t RunLength(const uint8_t* row, int32_t from, int32_t limit) {
    const int32_t end = std::min(limit, from + kMaxRun);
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

// Pixels [from, to) of one row.
void EncodeSpan(const uint8_t* row, int32_t from, int32_t to, std::vector<uint8_t>& out) {
    int32_t x = from;
    while (x < to) {
        const int32_t run = RunLength(row, x, to);
        if (run >= kWorthwhileRun || run == to - x) {
            PutRun(out, run, row[x]);
            x += run;
            continue;
        }
        const int32_t start = x;
        while (x < to && x - start < kMaxRun && RunLength(row, x, to) < kWorthwhileRun) {
            ++x;
        }
        PutLiterals(out, row, start, x);
    }
}

// Where the decoder stands, moved only forward: right along a row or up to a
// later row. A delta code never leaves it at or past the row's end, which
// decoders refuse.
class Cursor {
public:
    explicit Cursor(int32_t width) : width_(width) {}

    void MoveTo(int32_t x, int32_t y, std::vector<uint8_t>& out) {
        if (y > y_ && (x < x_ || x_ >= width_)) {
            PutRun(out, 0, 0);  // end of line: to the start of the next row
            x_ = 0;
            ++y_;
        }
        while (x > x_ || y > y_) {
            const int32_t dx = std::min(x - x_, kMaxRun);
            const int32_t dy = std::min(y - y_, kMaxRun);
            out.insert(out.end(), {0, 2, uint8_t(dx), uint8_t(dy)});
            x_ += dx;
            y_ += dy;
        }
    }
    void Advance(int32_t x) { x_ = x; }

private:
    int32_t width_;
    int32_t x_ = 0;
    int32_t y_ = 0;
};

// The end of the changed span that starts at from: it runs on over short
// stretches of unchanged pixels.
int32_t ChangedSpanEnd(const uint8_t* row, const uint8_t* before, int32_t from, int32_t width) {
    int32_t end = from + 1;
    int32_t x = end;
    while (x < width && x - end < kWorthwhileSkip) {
        if (row[x] != before[x]) {
            end = x + 1;
        }
        ++x;
    }
    return end;
}

void EndBitmap(size_t frameBytes, std::vector<uint8_t>& out) {
    // Decoders built on libavcodec take a frame exactly as long as the
    // uncompressed one for an uncompressed frame; an end-of-line code before
    // the end of the bitmap changes nothing else but the length.
    if (out.size() + 2 == frameBytes) {
        PutRun(out, 0, 0);
    }
    PutRun(out, 0, 1);
}

}  // namespace

void EncodeRle8(const uint8_t* pixels, int32_t width, int32_t height, size_t stride,
                std::vector<uint8_t>& out) {
    out.clear();
    for (int32_t y = 0; y < height; ++y) {
        EncodeSpan(pixels + size_t(y) * stride, 0, width, out);
        if (y + 1 < height) {
            PutRun(out, 0, 0);  // end of line
        }
    }
    EndBitmap(stride * size_t(height), out);
}

void EncodeRle8Delta(const uint8_t* pixels, const uint8_t* previous, int32_t width,
                     int32_t height, size_t stride, std::vector<uint8_t>& out) {
    out.clear();
    Cursor cursor(width);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = pixels + size_t(y) * stride;
        const uint8_t* before = previous + size_t(y) * stride;
        for (int32_t x = 0; x < width;) {
            if (row[x] == before[x]) {
                ++x;
                continue;
            }
            const int32_t end = ChangedSpanEnd(row, before, x, width);
            cursor.MoveTo(x, y, out);
            EncodeSpan(row, x, end, out);
            cursor.Advance(end);
            x = end;
        }
    }
    EndBitmap(stride * size_t(height), out);
}

}  // namespace sw::vcm
