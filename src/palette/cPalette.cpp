/*
 * Keeps the list of colours and, on request, a platform palette built from it. CreatehPalette
 * copies the entries into a new handle and ClosestIndex then asks the platform about that
 * snapshot; without a handle it searches the entries itself. Adding a colour does not touch the
 * handle, so the two can differ until CreatehPalette runs again.
 */
#include "palette/cPalette.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/gdi/Gdi.h"
#include "platform/runtime/RuntimeErrors.h"

namespace sw {

cPalette::~cPalette() { ClearUp(); }

void cPalette::ClearUp() {
    if (hPalette_) {
        gdi::DeleteObject(hPalette_);
        // Cleared so that a second call, or the destructor, does not delete the same handle twice.
        hPalette_ = gdi::HPALETTE{};
    }
}

void cPalette::CreatehPalette() {
    ClearUp();
    if (Count() > std::numeric_limits<int16_t>::max()) rt::Raise(rt::kOverflow);

    // LOGPALETTE declares one entry and is followed by the rest, as on the
    // platform; a vector of entries gives the room and the alignment.
    std::vector<gdi::PALETTEENTRY> block(1 + entries_.size());
    auto* description = reinterpret_cast<gdi::LOGPALETTE*>(block.data());
    // The header takes the room of one entry, so 1 + n entries hold it and all n colours: 256
    // colours need 257 * 4 = 1028 bytes.
    static_assert(sizeof(gdi::LOGPALETTE) == 2 * sizeof(gdi::PALETTEENTRY));
    description->palVersion = 0x300;
    description->palNumEntries = static_cast<uint16_t>(entries_.size());
    gdi::PALETTEENTRY* out = description->palPalEntry;
    for (const gdi::RGBQUAD& entry : entries_) {
        *out++ = gdi::PALETTEENTRY{entry.rgbRed, entry.rgbGreen, entry.rgbBlue, 0};
    }
    hPalette_ = gdi::CreatePalette(description);
}

int32_t cPalette::ClosestIndex(int32_t red, int32_t green, int32_t blue) const {
    if (hPalette_) {
        // Only the low byte of each component counts here: 256 is looked up as 0 and -1 as 255,
        // whereas SearchEntries takes them as they are.
        const gdi::COLORREF colour = gdi::RGB(static_cast<uint8_t>(red & 255),
                                              static_cast<uint8_t>(green & 255),
                                              static_cast<uint8_t>(blue & 255));
        return static_cast<int32_t>(gdi::GetNearestPaletteIndex(hPalette_, colour));
    }
    return SearchEntries(red, green, blue);
}

int32_t cPalette::SearchEntries(int32_t red, int32_t green, int32_t blue) const {
    // Components are meaningful in 0..255; the 64-bit sum keeps any other
    // 32-bit arguments from overflowing.
    int32_t best = 0;
    int64_t bestSum = 765;
    for (int32_t i = 0; i < Count(); ++i) {
        const gdi::RGBQUAD& e = entries_[static_cast<size_t>(i)];
        if (e.rgbRed == red && e.rgbGreen == green && e.rgbBlue == blue) return i;
        const int64_t sum = std::llabs(int64_t{red} - e.rgbRed) +
                            std::llabs(int64_t{green} - e.rgbGreen) +
                            std::llabs(int64_t{blue} - e.rgbBlue);
        // Strictly less, so the first of equals stays: for red 100 among reds 0 and 200, both 100
        // away, entry 0 wins.
        if (sum < bestSum) {
            best = i;
            bestSum = sum;
        }
    }
    return best;
}

void cPalette::Add(uint8_t red, uint8_t green, uint8_t blue) {
    entries_.push_back(gdi::RGBQUAD{blue, green, red, 0});
}

const gdi::RGBQUAD& cPalette::At(int32_t index) const {
    if (index < 0 || index >= Count()) rt::Raise(rt::kSubscriptOutOfRange);
    return entries_[static_cast<size_t>(index)];
}

void cPalette::CopyToRGBQuads(std::span<gdi::RGBQUAD> dest) const {
    const size_t n = std::min(dest.size(), entries_.size());
    std::copy_n(entries_.begin(), n, dest.begin());
}

void cPalette::CopyFromRGBQuads(std::span<const gdi::RGBQUAD> source) {
    ClearUp();
    entries_.assign(source.begin(), source.end());
}

}  // namespace sw
