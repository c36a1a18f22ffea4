#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/gdi/BitmapStore.h"
#include "platform/gdi/ColourMatch.h"
#include "platform/gdi/Picture.h"

namespace sw::gdi {
namespace {

void MapRow(detail::ColourMatcher& matcher, const Picture& picture, int32_t y, uint8_t* out) {
    if (picture.packed) {
        matcher.MapPackedRow(picture.Row(y), picture.width, out);
    } else {
        matcher.MapRow(reinterpret_cast<const uint32_t*>(picture.Row(y)), picture.width, out);
    }
}

// A file's bottom-up packed rows become the 8-bit rows in their own memory:
// an 8-bit row is never longer than the packed row it replaces and starts no
// later, so going up from the bottom row every byte written has been read.
void MapInPlace(detail::ColourMatcher& matcher, Picture& picture, std::shared_ptr<const ColourTable> colours) {
    const auto stride = ptrdiff_t(detail::DibStride(picture.width, 8));
    uint8_t* bottom = picture.Row(picture.height - 1);
    for (int32_t y = picture.height - 1; y >= 0; --y) {
        uint8_t* out = bottom + ptrdiff_t(picture.height - 1 - y) * stride;
        MapRow(matcher, picture, y, out);
        std::fill(out + picture.width, out + stride, 0);  // a DIB section's zero padding
    }
    picture.packed = false;
    picture.colours = std::move(colours);
    picture.top = bottom + ptrdiff_t(picture.height - 1) * stride;
    picture.pitch = -stride;
}

}  // namespace

void MapOntoColours(Picture& picture, std::shared_ptr<const ColourTable> colours) {
    if (!picture || picture.colours || !colours) return;
    // The matcher a blit into a section of these colours takes: one set of
    // answers, whichever thread asks first.
    const auto matcher = detail::MatcherFor(colours->data(), uint32_t(colours->size()));
    if (picture.packed && picture.pitch < 0) {
        MapInPlace(*matcher, picture, std::move(colours));
        return;
    }
    Picture mapped = NewIndexedPicture(picture.width, picture.height, std::move(colours));
    if (!mapped) return;
    for (int32_t y = 0; y < picture.height; ++y) MapRow(*matcher, picture, y, mapped.Row(y));
    picture = std::move(mapped);
}

}  // namespace sw::gdi
