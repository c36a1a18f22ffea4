#include "quantise/OptimalPalette.h"

#include <libimagequant.h>

#include <algorithm>

#include "gdi/cBmp.h"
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
    Quantiser::Cell* cells = quantiser_->cells.data();
    DistinctColours& distinct = quantiser_->distinct;
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        if (!distinct.Overflowed()) distinct.Note(p);
        const uint32_t red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
        Quantiser::Cell& cell = cells[((red >> 2) << 12) | ((green >> 2) << 6) | (blue >> 2)];
        cell.red += red;
        cell.green += green;
        cell.blue += blue;
        ++cell.count;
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

std::vector<gdi::RGBQUAD> OptimalPalette(FrameSequencer& frames, int colours,
                                         const AnalysisProgress& progress) {
    const std::vector<int32_t> sample = SampleFrames(frames.FrameCount(), kSampledFrames);
    ColourHistogram histogram(colours);
    FramePixels pixels;
    for (size_t i = 0; i < sample.size(); ++i) {
        if (progress && !progress(int32_t(i), int32_t(sample.size()))) return {};
        // As the movie will show it: fitted, deflickered, stamped.
        const std::unique_ptr<cBmp> frame = frames.FrameOfPicture(sample[i]);
        if (!frame) continue;
        const uint32_t* read = pixels.Read(*frame);
        if (read) histogram.Add(read, frame->Width(), frame->Height());
    }
    if (progress && !progress(int32_t(sample.size()), int32_t(sample.size()))) return {};
    return histogram.Palette();
}

}  // namespace sw::quantise
