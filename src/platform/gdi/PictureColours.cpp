#include <cstdint>
#include <memory>
#include <utility>

#include "platform/gdi/ColourMatch.h"
#include "platform/gdi/Picture.h"

namespace sw::gdi {

Picture MappedOntoColours(const Picture& picture, std::shared_ptr<const ColourTable> colours) {
    if (!picture || picture.colours || !colours) return {};
    // The matcher a blit into a section of these colours takes: one set of
    // answers, whichever thread asks first.
    const auto matcher = detail::MatcherFor(colours->data(), uint32_t(colours->size()));
    Picture mapped = NewIndexedPicture(picture.width, picture.height, std::move(colours));
    if (!mapped) return mapped;
    for (int32_t y = 0; y < picture.height; ++y) {
        if (picture.packed) {
            matcher->MapPackedRow(picture.Row(y), picture.width, mapped.Row(y));
        } else {
            matcher->MapRow(reinterpret_cast<const uint32_t*>(picture.Row(y)), picture.width, mapped.Row(y));
        }
    }
    return mapped;
}

}  // namespace sw::gdi
