/*
 * Answers colour questions that need no drawing surface: theme colours, OLE colour values and
 * logical palettes. The theme is a constant table, which OleTranslateColor reaches through
 * GetSysColor once it has checked the index. A palette begins in CreatePalette, which reorders the
 * caller's entries and stores them in the handle table; GetNearestPaletteIndex later finds them
 * there by handle and scans them afresh on each call, without a remembered map.
 */
#include <array>

#include "platform/gdi/ColourMatch.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/HandleTable.h"

namespace sw::gdi {

using namespace detail;

namespace {

// A light desktop theme, in index order (index 25 is unused).
constexpr std::array<COLORREF, kSysColorCount> kSystemColours = {
    RGB(200, 200, 200),  // COLOR_SCROLLBAR
    RGB(0, 0, 0),        // COLOR_BACKGROUND
    RGB(153, 180, 209),  // COLOR_ACTIVECAPTION
    RGB(191, 205, 219),  // COLOR_INACTIVECAPTION
    RGB(240, 240, 240),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(100, 100, 100),  // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(0, 0, 0),        // COLOR_CAPTIONTEXT
    RGB(180, 180, 180),  // COLOR_ACTIVEBORDER
    RGB(244, 247, 252),  // COLOR_INACTIVEBORDER
    RGB(171, 171, 171),  // COLOR_APPWORKSPACE
    RGB(0, 120, 215),    // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(240, 240, 240),  // COLOR_BTNFACE
    RGB(160, 160, 160),  // COLOR_BTNSHADOW
    RGB(109, 109, 109),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(105, 105, 105),  // COLOR_3DDKSHADOW
    RGB(227, 227, 227),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(0, 0, 0),        // unused
    RGB(0, 102, 204),    // COLOR_HOTLIGHT
    RGB(185, 209, 234),  // COLOR_GRADIENTACTIVECAPTION
    RGB(215, 228, 242),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(0, 120, 215),    // COLOR_MENUHILIGHT
    RGB(240, 240, 240),  // COLOR_MENUBAR
};

// Compared with the whole upper half of the value, so bits 16 to 30 must be clear: 0x80000005
// names entry 5 (white), while 0x80010005 is refused.
constexpr uint32_t kSystemColourFlag = 0x80000000u;

}  // namespace

COLORREF GetSysColor(int index) {
    // The range test comes before the cast, since a negative index would turn into a huge size_t.
    // The fallback 0 equals black, so a caller cannot tell a bad index from a black entry.
    return index >= 0 && index < kSysColorCount ? kSystemColours[size_t(index)] : 0;
}

int32_t OleTranslateColor(uint32_t oleColour, HPALETTE, COLORREF* out) {
    COLORREF result;
    if ((oleColour & 0xFF000000u) == 0) {
        result = oleColour;
    } else if ((oleColour & 0xFFFF0000u) == kSystemColourFlag && (oleColour & 0xFFFF) < kSysColorCount) {
        result = GetSysColor(int(oleColour & 0xFFFF));
    } else {
        return E_INVALIDARG;
    }
    // Reached only on success, so a refused value leaves *out as it was. A null `out` makes the
    // call a plain validity check.
    if (out) *out = result;
    return 0;
}

HPALETTE CreatePalette(const LOGPALETTE* description) {
    if (!description || description->palVersion != 0x300 || description->palNumEntries == 0)
        return HPALETTE{};
    Palette palette;
    palette.entries.resize(description->palNumEntries);
    const PALETTEENTRY* in = description->palPalEntry;
    // PALETTEENTRY starts with red but RGBQUAD starts with blue, so fields are matched by name
    // instead of copied as a block; peFlags is dropped.
    for (size_t i = 0; i < palette.entries.size(); ++i)
        palette.entries[i] = RGBQUAD{in[i].peBlue, in[i].peGreen, in[i].peRed, 0};
    return HPALETTE{AddPalette(std::move(palette))};
}

uint32_t GetNearestPaletteIndex(HPALETTE palette, COLORREF colour) {
    const Palette* p = FindPalette(palette.value);
    if (!p) return CLR_INVALID;
    // NearestByScan needs at least one entry, which CreatePalette ensures by refusing an empty
    // description.
    return NearestByScan(p->entries.data(), uint32_t(p->entries.size()), GetRValue(colour),
                         GetGValue(colour), GetBValue(colour));
}

}  // namespace sw::gdi
