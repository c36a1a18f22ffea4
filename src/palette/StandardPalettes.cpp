/*
 * Fills the palette with fixed sets of colours: 16 base colours, a half-tone cube, the websafe
 * cube with greys, and black and white. Each Create method first makes all its entries black at
 * the final size, then overwrites them by index, so an index no step writes stays black. Only the
 * entries change; a platform palette made earlier is left as it was.
 */
#include "palette/cPalette.h"

namespace sw {
namespace {

constexpr int32_t kCubeLevels[] = {0, 51, 102, 153, 204, 255};
constexpr int32_t kHalfToneLevels[] = {0, 64, 128, 192, 255};

// The eight colours whose components are each 0 or 255; the base colours
// already hold them, so the websafe cube leaves them out.
bool IsCubeCorner(int32_t red, int32_t green, int32_t blue) {
    // White sums to 765, yellow to 510 with one zero, red to 255 with two. The zeros matter: 204,
    // 153, 153 also sums to 510 and belongs in the cube.
    const int32_t sum = red + green + blue;
    const int32_t zeros = (red == 0) + (green == 0) + (blue == 0);
    return sum == 0 || sum == 765 || (sum == 510 && zeros == 1) || (sum == 255 && zeros == 2);
}

}  // namespace

void cPalette::ResetToBlack(int32_t count) {
    entries_.assign(static_cast<size_t>(count), gdi::RGBQUAD{});
}

// No range check: index must lie inside what ResetToBlack made.
void cPalette::SetEntry(int32_t index, uint8_t red, uint8_t green, uint8_t blue) {
    entries_[static_cast<size_t>(index)] = gdi::RGBQUAD{blue, green, red, 0};
}

void cPalette::WriteDarkBase(int32_t start) {
    SetEntry(start + 1, 128, 0, 0);
    SetEntry(start + 2, 0, 128, 0);
    SetEntry(start + 3, 128, 128, 0);
    SetEntry(start + 4, 0, 0, 128);
    SetEntry(start + 5, 128, 0, 128);
    SetEntry(start + 6, 0, 128, 128);
    SetEntry(start + 7, 192, 192, 192);
}

void cPalette::WriteBrightBase(int32_t start) {
    SetEntry(start, 128, 128, 128);
    SetEntry(start + 1, 255, 0, 0);
    SetEntry(start + 2, 0, 255, 0);
    SetEntry(start + 3, 255, 255, 0);
    SetEntry(start + 4, 0, 0, 255);
    SetEntry(start + 5, 255, 0, 255);
    SetEntry(start + 6, 0, 255, 255);
    SetEntry(start + 7, 255, 255, 255);
}

void cPalette::Create16Colour() {
    ResetToBlack(16);
    WriteDarkBase(0);
    WriteBrightBase(8);
}

void cPalette::CreateHalfTone() {
    ResetToBlack(256);
    int32_t index = 0;
    for (int32_t blue : kHalfToneLevels) {
        for (int32_t green : kHalfToneLevels) {
            for (int32_t red : kHalfToneLevels) {
                // Red runs fastest: red 128, green 0, blue 64 is entry 25 + 2 = 27. The 125
                // colours fill 0 to 124 and the rest stay black.
                SetEntry(index++, static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                         static_cast<uint8_t>(blue));
            }
        }
    }
}

void cPalette::CreateWebSafe() {
    ResetToBlack(256);
    WriteDarkBase(0);
    WriteBrightBase(248);
    int32_t index = 8;
    for (int32_t blue : kCubeLevels) {
        for (int32_t green : kCubeLevels) {
            for (int32_t red : kCubeLevels) {
                // Leaving out 8 of the 216 cube colours gives 208, which fill entries 8 to 215
                // exactly.
                if (IsCubeCorner(red, green, blue)) continue;
                SetEntry(index++, static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                         static_cast<uint8_t>(blue));
            }
        }
    }
    // Entry 216 stays black; the greys 8 to 248 follow it.
    for (int32_t k = 1; k <= 31; ++k) {
        const auto grey = static_cast<uint8_t>(8 * k);
        SetEntry(216 + k, grey, grey, grey);
    }
}

void cPalette::CreateMono() {
    ResetToBlack(2);
    SetEntry(1, 255, 255, 255);
}

}  // namespace sw
