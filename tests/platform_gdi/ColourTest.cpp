/*
 * Checks system colours, OLE colour translation, solid fills and logical palettes. The expected
 * values are either written out in case tables or computed by BruteNearest, a plain search that
 * shares no state with the library under test. Palette tests go through MakePalette, which packs a
 * colour table into the form CreatePalette takes.
 */
#include <gtest/gtest.h>

#include <random>

#include "GdiTestSupport.h"
#include "platform/gdi/Gdi.h"

namespace sw::gdi::test {
namespace {

TEST(Colours, SystemColoursAreALightTheme) {
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHTTEXT), RGB(255, 255, 255));
    // Indices just outside the valid range, on both sides, give 0 rather than an error.
    EXPECT_EQ(GetSysColor(-1), 0u);
    EXPECT_EQ(GetSysColor(kSysColorCount), 0u);
}

// A top byte of 0 passes the colour through, and 0x80 looks up a system colour by index. Index 30
// is the last one accepted, and stray bits between index and top byte, as in 0x80010005, cause a
// refusal.
TEST(Colours, OleTranslation) {
    const struct {
        uint32_t ole;
        bool ok;
        COLORREF expected;
    } cases[] = {
        {0x00000000u, true, 0},
        {0x00123456u, true, 0x00123456u},
        {0x00FFFFFFu, true, 0x00FFFFFFu},
        {0x80000000u | COLOR_BTNFACE, true, RGB(240, 240, 240)},
        {0x80000000u | COLOR_WINDOWTEXT, true, RGB(0, 0, 0)},
        {0x80000000u | 30u, true, GetSysColor(30)},
        {0x80000000u | 31u, false, 0},
        {0x80010005u, false, 0},
        {0x01000005u, false, 0},  // a palette index
        {0xFFFFFFFFu, false, 0},
    };
    for (const auto& c : cases) {
        // The marker value shows whether a failed call wrote to the output.
        COLORREF out = 0xDEAD;
        const int32_t result = OleTranslateColor(c.ole, HPALETTE{}, &out);
        EXPECT_EQ(result == 0, c.ok) << std::hex << c.ole;
        if (c.ok) EXPECT_EQ(out, c.expected) << std::hex << c.ole;
        else EXPECT_EQ(out, 0xDEADu) << "untouched on failure";
    }
}

TEST(Colours, FillRectIsClippedToTheBitmap) {
    const struct {
        RECT rect;
        int filled;  // pixels of the 4x3 canvas that change
    } cases[] = {
        {{0, 0, 4, 3}, 12}, {{-5, -5, 2, 1}, 2}, {{3, 2, 99, 99}, 1},
        {{2, 0, 1, 3}, 0},  {{0, 0, 0, 0}, 0},   {{4, 0, 9, 3}, 0},
    };
    const HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
    for (const auto& c : cases) {
        // A new canvas for each case keeps earlier fills out of the count. The rectangle {-5, -5,
        // 2, 1} keeps only x = 0 and 1 on row 0, so 2 pixels change, and {2, 0, 1, 3} has its
        // right edge before its left, so none do.
        Canvas canvas(4, 3);
        EXPECT_TRUE(FillRect(canvas.dc, &c.rect, brush));
        int filled = 0;
        for (uint32_t p : canvas.pixels) filled += p == Bgrx(10, 20, 30);
        EXPECT_EQ(filled, c.filled) << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
    }
    DeleteObject(brush);
}

// MakePalette casts this to LOGPALETTE, so the order and sizes of its members must match that
// type. The fixed array limits a table to 256 entries.
struct PaletteDescription {
    uint16_t palVersion = 0x300;
    uint16_t palNumEntries = 0;
    PALETTEENTRY entries[256];
};

HPALETTE MakePalette(const std::vector<RGBQUAD>& table, uint16_t version = 0x300) {
    PaletteDescription d;
    d.palVersion = version;
    d.palNumEntries = uint16_t(table.size());
    for (size_t i = 0; i < table.size(); ++i)
        d.entries[i] = PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
    return CreatePalette(reinterpret_cast<const LOGPALETTE*>(&d));
}

TEST(Colours, NearestPaletteIndexAgreesWithPlainSearch) {
    std::mt19937 random(17);
    for (const auto& table : {SixteenColourTable(), HalftoneTable(), WebsafeTable(), MonoTable()}) {
        const HPALETTE palette = MakePalette(table);
        ASSERT_TRUE(palette);
        for (int i = 0; i < 2000; ++i) {
            const uint32_t bgrx = random() & 0xFFFFFF;
            // The word holds red in its high colour byte while COLORREF holds it in the lowest, so
            // the channels are taken apart and rebuilt instead of passing the word on.
            const COLORREF colour = RGB(uint8_t(bgrx >> 16), uint8_t(bgrx >> 8), uint8_t(bgrx));
            ASSERT_EQ(GetNearestPaletteIndex(palette, colour), BruteNearest(table, bgrx));
        }
        EXPECT_TRUE(DeleteObject(palette));
    }
    // Equal entries: the lower index wins.
    const HPALETTE twins = MakePalette({RGBQUAD{9, 9, 9, 0}, RGBQUAD{9, 9, 9, 0}});
    EXPECT_EQ(GetNearestPaletteIndex(twins, RGB(9, 9, 9)), 0u);
    DeleteObject(twins);
}

TEST(Colours, PaletteDescriptionsAreChecked) {
    // Covers a wrong version, an entry count of zero and a null description, in that order.
    EXPECT_FALSE(MakePalette(MonoTable(), 0x200));
    EXPECT_FALSE(MakePalette({}));
    EXPECT_FALSE(CreatePalette(nullptr));
}

}  // namespace
}  // namespace sw::gdi::test
