#include "quantise/OptimalPalette.h"

#include <libimagequant.h>

#include <algorithm>

#include "gdi/cBmp.h"
#include "quantise/FramePixels.h"
#include "sequencer/FrameSequencer.h"

namespace sw::quantise {

struct ColourHistogram::Quantiser {
    liq_attr* attr = liq_attr_create();
    liq_histogram* histogram = nullptr;
    ~Quantiser() {
        if (histogram) liq_histogram_destroy(histogram);
        if (attr) liq_attr_destroy(attr);
    }
};

namespace {

// Byte values taken as they are (gamma 1): the error the quantiser weighs is
// the error of the pixels we write.
constexpr double kLinearGamma = 1.0;

struct Rows {
    const uint32_t* pixels;
    int32_t width;
};

void RowAsRgba(liq_color out[], int row, int width, void* user) {
    const Rows& rows = *static_cast<const Rows*>(user);
    const uint32_t* in = rows.pixels + size_t(row) * size_t(rows.width);
    for (int x = 0; x < width; ++x) {
        out[x] = {uint8_t(in[x] >> 16), uint8_t(in[x] >> 8), uint8_t(in[x]), 255};
    }
}

}  // namespace

ColourHistogram::ColourHistogram(int colours) : quantiser_(std::make_unique<Quantiser>()) {
    liq_set_max_colors(quantiser_->attr, std::clamp(colours, 2, 256));
    liq_set_speed(quantiser_->attr, 3);
    quantiser_->histogram = liq_histogram_create(quantiser_->attr);
}

ColourHistogram::~ColourHistogram() = default;

void ColourHistogram::Add(const uint32_t* pixels, int32_t width, int32_t height) {
    if (!quantiser_->histogram || width < 1 || height < 1) return;
    Rows rows{pixels, width};
    liq_image* image =
        liq_image_create_custom(quantiser_->attr, RowAsRgba, &rows, width, height, kLinearGamma);
    if (!image) return;
    added_ = liq_histogram_add_image(quantiser_->histogram, quantiser_->attr, image) == LIQ_OK ||
             added_;
    liq_image_destroy(image);
}

std::vector<gdi::RGBQUAD> ColourHistogram::Palette() {
    std::vector<gdi::RGBQUAD> entries;
    liq_result* result = nullptr;
    if (!added_ ||
        liq_histogram_quantize(quantiser_->histogram, quantiser_->attr, &result) != LIQ_OK) {
        return entries;
    }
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
        const std::unique_ptr<cBmp> frame = frames.GetFrame(sample[i]);
        if (!frame) continue;
        const uint32_t* read = pixels.Read(*frame);
        if (read) histogram.Add(read, frame->Width(), frame->Height());
    }
    if (progress && !progress(int32_t(sample.size()), int32_t(sample.size()))) return {};
    return histogram.Palette();
}

}  // namespace sw::quantise
