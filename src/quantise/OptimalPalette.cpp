#include "quantise/OptimalPalette.h"

#include <libimagequant.h>

#include <algorithm>
#include <future>
#include <thread>

#include "gdi/cBmp.h"
#include "platform/gdi/PackedPixels.h"
#include "platform/gdi/Picture.h"
#include "quantise/FramePixels.h"
#include "sequencer/FrameSequencer.h"

namespace sw::quantise {

// The pictures' colours themselves while there are no more than the palette
// may hold: then they are the palette, and every pixel comes back exactly
// (counting in cells would merge neighbouring colours). A bit a colour (2 MiB)
// answers "seen?" in one look-up; past the limit nothing more is noted.
class DistinctColours {
  public:
    explicit DistinctColours(size_t limit) : limit_(limit) {}

    void Note(uint32_t colour) {
        colour &= 0xFFFFFF;
        uint64_t& word = seen_[colour >> 6];
        const uint64_t bit = uint64_t(1) << (colour & 63);
        if (word & bit) return;
        word |= bit;
        colours_.push_back(colour);
        if (colours_.size() > limit_) overflowed_ = true;
    }
    bool Overflowed() const { return overflowed_; }
    void Overflow() { overflowed_ = true; }
    const std::vector<uint32_t>& Colours() const { return colours_; }

  private:
    size_t limit_;
    std::vector<uint64_t> seen_ = std::vector<uint64_t>(size_t(1) << 18);
    std::vector<uint32_t> colours_;
    bool overflowed_ = false;
};

// Colours are counted in cells of 4x4x4 neighbouring colours, each keeping
// the sum of its colours so that its mean stands for them: one pass of
// additions per pixel, memory fixed at 8 MiB however many frames pass.
struct ColourHistogram::Quantiser {
    struct Cell {
        uint64_t red = 0, green = 0, blue = 0;
        uint64_t count = 0;
    };
    static constexpr uint32_t kCells = 1u << 18;

    explicit Quantiser(size_t colours) : distinct(colours) {}
    liq_attr* attr = liq_attr_create();
    std::vector<Cell> cells = std::vector<Cell>(kCells);
    DistinctColours distinct;

    void Count(uint32_t pixel) {
        if (!distinct.Overflowed()) distinct.Note(pixel);
        AddToCell(pixel);
    }
    void AddToCell(uint32_t pixel) {
        const uint32_t red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
        Cell& cell = cells[((red >> 2) << 12) | ((green >> 2) << 6) | (blue >> 2)];
        cell.red += red;
        cell.green += green;
        cell.blue += blue;
        ++cell.count;
    }
    ~Quantiser() {
        if (attr) liq_attr_destroy(attr);
    }
};

namespace {

// Byte values taken as they are (gamma just below 1, the largest the
// histogram accepts): the error the quantiser weighs is
// the error of the pixels we write.
constexpr double kLinearGamma = 0.9999;

// The colours as palette entries, in order of their values.
std::vector<gdi::RGBQUAD> ExactPalette(std::vector<uint32_t> colours) {
    std::sort(colours.begin(), colours.end());
    std::vector<gdi::RGBQUAD> entries;
    for (const uint32_t colour : colours) {
        gdi::RGBQUAD entry{};
        entry.rgbRed = uint8_t(colour >> 16);
        entry.rgbGreen = uint8_t(colour >> 8);
        entry.rgbBlue = uint8_t(colour);
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace

ColourHistogram::ColourHistogram(int colours)
    : quantiser_(std::make_unique<Quantiser>(size_t(std::clamp(colours, 2, 256)))) {
    liq_set_max_colors(quantiser_->attr, std::clamp(colours, 2, 256));
    liq_set_speed(quantiser_->attr, 3);
}

ColourHistogram::~ColourHistogram() = default;

void ColourHistogram::Add(const uint32_t* pixels, int32_t width, int32_t height) {
    if (width < 1 || height < 1) return;
    Quantiser& counts = *quantiser_;
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i) counts.Count(pixels[i]);
    added_ = true;
}

void ColourHistogram::AddPackedRows(const uint8_t* rows, ptrdiff_t stride, int32_t width,
                                    int32_t height) {
    if (width < 1 || height < 1) return;
    Quantiser& counts = *quantiser_;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* in = rows + y * stride;
        // Once the colours overflowed only the cells count.
        if (counts.distinct.Overflowed()) {
            gdi::ForEachPackedPixel(in, width, [&counts](uint32_t pixel) { counts.AddToCell(pixel); });
        } else {
            gdi::ForEachPackedPixel(in, width, [&counts](uint32_t pixel) { counts.Count(pixel); });
        }
    }
    added_ = true;
}

// Sums add whatever the order they were counted in; the distinct colours are
// a set, so the union overflows exactly when one pass over every pixel would.
void ColourHistogram::Merge(const ColourHistogram& other) {
    if (!other.added_) return;
    Quantiser& into = *quantiser_;
    const Quantiser& from = *other.quantiser_;
    for (uint32_t i = 0; i < Quantiser::kCells; ++i) {
        Quantiser::Cell& cell = into.cells[i];
        const Quantiser::Cell& more = from.cells[i];
        cell.red += more.red;
        cell.green += more.green;
        cell.blue += more.blue;
        cell.count += more.count;
    }
    if (from.distinct.Overflowed()) into.distinct.Overflow();
    for (const uint32_t colour : from.distinct.Colours()) {
        if (into.distinct.Overflowed()) break;
        into.distinct.Note(colour);
    }
    added_ = true;
}

std::vector<gdi::RGBQUAD> ColourHistogram::Palette() {
    std::vector<gdi::RGBQUAD> entries;
    if (!added_) return entries;
    if (!quantiser_->distinct.Overflowed()) return ExactPalette(quantiser_->distinct.Colours());
    std::vector<liq_histogram_entry> colours;
    for (const Quantiser::Cell& cell : quantiser_->cells) {
        if (cell.count == 0) continue;
        const auto mean = [&cell](uint64_t sum) { return uint8_t((sum + cell.count / 2) / cell.count); };
        colours.push_back({{mean(cell.red), mean(cell.green), mean(cell.blue), 255},
                           unsigned(std::min<uint64_t>(cell.count, UINT32_MAX))});
    }
    liq_histogram* histogram = liq_histogram_create(quantiser_->attr);
    liq_result* result = nullptr;
    const bool made =
        histogram &&
        liq_histogram_add_colors(histogram, quantiser_->attr, colours.data(), int(colours.size()),
                                 kLinearGamma) == LIQ_OK &&
        liq_histogram_quantize(histogram, quantiser_->attr, &result) == LIQ_OK;
    if (histogram) liq_histogram_destroy(histogram);
    if (!made) return entries;
    liq_set_output_gamma(result, kLinearGamma);
    const liq_palette* palette = liq_get_palette(result);
    for (unsigned i = 0; i < palette->count; ++i) {
        gdi::RGBQUAD entry{};
        entry.rgbRed = palette->entries[i].r;
        entry.rgbGreen = palette->entries[i].g;
        entry.rgbBlue = palette->entries[i].b;
        entries.push_back(entry);
    }
    liq_result_destroy(result);
    return entries;
}

std::vector<int32_t> SampleFrames(int32_t frameCount, int32_t limit) {
    std::vector<int32_t> frames;
    if (frameCount < 1 || limit < 1) return frames;
    const int32_t taken = std::min(frameCount, limit);
    for (int32_t k = 0; k < taken; ++k) {
        // Evenly from 1 to frameCount, both ends included.
        const int64_t spread = taken == 1 ? 0 : int64_t(k) * (frameCount - 1) / (taken - 1);
        frames.push_back(int32_t(spread + 1));
    }
    return frames;
}

namespace {

// A frame's pixels where they lie: a 24-bit file's own packed rows, or BGRX.
struct FrameRows {
    const uint8_t* top = nullptr;
    ptrdiff_t pitch = 0;
    int32_t width = 0, height = 0;
    bool packed = false;
};

// Packed rows are read in place: expanding them first cost as much again.
FrameRows RowsOf(cBmp& frame, FramePixels& pixels) {
    FrameRows rows{nullptr, 0, frame.Width(), frame.Height(), true};
    gdi::BITMAPINFO packed{};
    packed.bmiHeader.biSize = sizeof(packed.bmiHeader);
    packed.bmiHeader.biWidth = rows.width;
    packed.bmiHeader.biHeight = rows.height;
    packed.bmiHeader.biPlanes = 1;
    packed.bmiHeader.biBitCount = 24;
    packed.bmiHeader.biCompression = gdi::BI_RGB;
    if (const void* bottom = gdi::DIBitsInPlace(frame.hBmp(), &packed)) {
        // Bottom-up rows padded to four bytes: the top row is the last in memory.
        rows.pitch = -((ptrdiff_t(rows.width) * 3 + 3) / 4 * 4);
        rows.top = static_cast<const uint8_t*>(bottom) - (rows.height - 1) * rows.pitch;
        return rows;
    }
    rows.packed = false;
    rows.top = reinterpret_cast<const uint8_t*>(pixels.Read(frame));
    rows.pitch = ptrdiff_t(rows.width) * 4;
    return rows;
}

void CountRows(ColourHistogram& histogram, const FrameRows& rows, int32_t first, int32_t end) {
    const uint8_t* from = rows.top + first * rows.pitch;
    if (rows.packed) {
        histogram.AddPackedRows(from, rows.pitch, rows.width, end - first);
    } else {
        histogram.Add(reinterpret_cast<const uint32_t*>(from), rows.width, end - first);
    }
}

}  // namespace

// The counting is shared with a second thread, half a frame each, into
// histograms of their own merged at the end: the sums and the distinct
// colours come out as from one pass, so the palette is the same.
std::vector<gdi::RGBQUAD> OptimalPalette(FrameSequencer& frames, int colours,
                                         const AnalysisProgress& progress) {
    const std::vector<int32_t> sample = SampleFrames(frames.FrameCount(), kSampledFrames);
    const bool shared = std::thread::hardware_concurrency() > 1;
    ColourHistogram histogram(colours);
    ColourHistogram upperHalves(colours);
    FramePixels pixels;
    for (size_t i = 0; i < sample.size(); ++i) {
        if (progress && !progress(int32_t(i), int32_t(sample.size()))) return {};
        // As the movie will show it: fitted, deflickered, stamped.
        const std::unique_ptr<cBmp> frame = frames.FrameOfPicture(sample[i]);
        if (!frame) continue;
        const FrameRows rows = RowsOf(*frame, pixels);
        if (!rows.top) continue;
        const int32_t middle = shared ? rows.height / 2 : 0;
        std::future<void> upper;
        if (middle > 0) {
            upper = std::async(std::launch::async,
                               [&] { CountRows(upperHalves, rows, 0, middle); });
        }
        CountRows(histogram, rows, middle, rows.height);
        if (upper.valid()) upper.get();
    }
    if (progress && !progress(int32_t(sample.size()), int32_t(sample.size()))) return {};
    histogram.Merge(upperHalves);
    return histogram.Palette();
}

}  // namespace sw::quantise
