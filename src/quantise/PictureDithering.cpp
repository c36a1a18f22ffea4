/*
 * Maps whole pictures onto one fixed palette, using a colour table and a nearest-colour lookup
 * that are built once and shared by the ditherers made here. Apply dithers into a new 8-bit
 * picture and swaps it in only at the end, so a refusal leaves the input untouched.
 */
#include "quantise/PictureDithering.h"

#include <algorithm>

#include "quantise/Ditherer.h"
#include "quantise/NearestColour.h"

namespace sw::quantise {
namespace {

std::shared_ptr<const gdi::ColourTable> TableOf(std::span<const gdi::RGBQUAD> entries) {
    auto table = std::make_shared<gdi::ColourTable>();
    std::copy_n(entries.begin(), std::min(entries.size(), table->size()), table->begin());
    return table;
}

}  // namespace

PictureDithering::PictureDithering(Dithering dithering, std::span<const gdi::RGBQUAD> entries,
                                   int32_t width, int32_t height)
    : dithering_(dithering),
      width_(width),
      height_(height),
      answers_(std::make_shared<NearestColour>(entries)),
      colours_(TableOf(entries)) {}

PictureDithering::~PictureDithering() = default;

std::unique_ptr<Ditherer> PictureDithering::NewDitherer(bool splitFrames) const {
    return std::make_unique<Ditherer>(dithering_, answers_, splitFrames);
}

void PictureDithering::Apply(gdi::Picture& picture) const {
    // A picture with a colour table is already mapped, so applying this twice changes nothing.
    if (!picture || picture.colours || picture.width != width_ || picture.height != height_) return;
    gdi::Picture mapped = gdi::NewIndexedPicture(width_, height_, colours_);
    if (!mapped) return;  // the writer maps it from its own memory
    // The loading threads are busy with their own frames: no thread of its own.
    const std::unique_ptr<Ditherer> ditherer = NewDitherer(false);
    const PixelRows rows{picture.top, picture.pitch, picture.packed ? 3 : 4};
    // The target goes in as the start of its store with its pitch negated, not as top and pitch
    // like the source: the two must change together.
    ditherer->Map(rows, width_, height_, mapped.store.get(), -mapped.pitch);
    picture = std::move(mapped);
}

}  // namespace sw::quantise
