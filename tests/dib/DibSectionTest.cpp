/*
 * Checks the 8-bit DIB section through its public calls and the GDI handles it gives out. A
 * typical check creates a section, hands it a palette, blits a Surface into it, then reads back
 * table entries with Color and pixel indices with PixelIndex. SetPalette must come before
 * LoadPictureBlt, because its colours reach the table only with the blit. Live object counts show
 * which calls create and release GDI objects. Other checks cover painting, importing bitmaps and
 * the empty section.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "DibFixtures.h"
#include "dib/cDIBSection256.h"
#include "palette/cPalette.h"

namespace {

using sw::gdi::RGB;

// The level fills all three colour bytes, so Grey(200) is 200 + 51200 + 13107200 = 13158600. The
// signed type matches Color, which answers -1 where there is no entry.
int32_t Grey(int level) { return level + level * 256 + level * 65536; }

TEST(DibSection, CreateSetsGeometryAndTheGreyRamp) {
    struct Case {
        // A row of one-byte pixels is padded to a multiple of four bytes: width 5 takes 8, width 9
        // takes 12, and width 8 needs no padding.
        int32_t width, height, bytesPerScanLine;
    } cases[] = {{5, 3, 8}, {8, 1, 8}, {1, 1, 4}, {9, 2, 12}};
    for (const Case& c : cases) {
        sw::cDIBSection256 dib;
        ASSERT_TRUE(dib.Create(c.width, c.height));
        EXPECT_EQ(dib.Width(), c.width);
        EXPECT_EQ(dib.Height(), c.height);
        EXPECT_EQ(dib.BytesPerScanLine(), c.bytesPerScanLine);
        EXPECT_TRUE(dib.hdc());
        EXPECT_TRUE(dib.hDib());
        ASSERT_NE(dib.DIBSectionBitsPtr(), nullptr);
        sw::gdi::BITMAP own{};
        sw::gdi::GetObject(dib.hDib(), sizeof own, &own);
        EXPECT_EQ(own.bmBits, dib.DIBSectionBitsPtr());
        EXPECT_EQ(own.bmWidthBytes, c.bytesPerScanLine);
        EXPECT_EQ(dib.Color(0), 0);
        EXPECT_EQ(dib.Color(200), Grey(200));
        EXPECT_EQ(dib.Color(255), Grey(255));
    }
}

TEST(DibSection, CreateReleasesThePreviousSectionAndClearUpReleasesAll) {
    const size_t before = sw::gdi::LiveObjectCount();
    {
        sw::cDIBSection256 dib;
        ASSERT_TRUE(dib.Create(4, 4));
        const size_t one = sw::gdi::LiveObjectCount();
        EXPECT_EQ(one, before + 2) << "one DC and one section";
        // An equal count after the second Create means that the first DC and section were
        // released; keeping them would give before + 4.
        ASSERT_TRUE(dib.Create(6, 2));
        EXPECT_EQ(sw::gdi::LiveObjectCount(), one);
        dib.ClearUp();
        EXPECT_EQ(sw::gdi::LiveObjectCount(), before);
        EXPECT_FALSE(dib.hdc());
        EXPECT_FALSE(dib.hDib());
        EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
        EXPECT_EQ(dib.Width(), 6) << "the description stays";
        ASSERT_TRUE(dib.Create(3, 3));
    }
    EXPECT_EQ(sw::gdi::LiveObjectCount(), before) << "destruction releases";
}

TEST(DibSection, RefusedSizesLeaveTheObjectEmpty) {
    const size_t before = sw::gdi::LiveObjectCount();
    sw::cDIBSection256 dib;
    // The last size would need 100000 * 100000 = 10000000000 bytes, more than a 32-bit size can
    // express.
    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 4}, {100000, 100000}}) {
        EXPECT_FALSE(dib.Create(w, h)) << w << " x " << h;
        EXPECT_FALSE(dib.hdc());
        EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
        EXPECT_EQ(sw::gdi::LiveObjectCount(), before);
    }
}

TEST(DibSection, CreateDIBMakesAnUnselectedSectionForTheCaller) {
    sw::cDIBSection256 dib;
    ASSERT_TRUE(dib.Create(2, 2));
    // CreateDIB changes the size the object reports but not the pixels it holds. After the call it
    // reports 7 x 3, which would be 24 bytes, while its own section has 2 rows of 4 bytes.
    uint8_t* const ownBits = dib.DIBSectionBitsPtr();
    sw::gdi::HBITMAP made;
    ASSERT_TRUE(dib.CreateDIB(dib.hdc(), 7, 3, made));
    EXPECT_EQ(dib.Width(), 7);
    EXPECT_EQ(dib.DIBSectionBitsPtr(), ownBits) << "the object's pixels are still its own";
    EXPECT_TRUE(sw::gdi::DeleteObject(made)) << "not selected anywhere";
    dib.RandomiseBits();  // must stay inside the object's own 2 x 2 section
    // The handle starts out non-null so that the last check can tell a cleared result from an
    // untouched one.
    sw::gdi::HBITMAP refused{123};
    EXPECT_FALSE(dib.CreateDIB(dib.hdc(), 0, 3, refused));
    EXPECT_FALSE(refused);
}

TEST(DibSection, ColorReadsAndWritesTheSectionsTable) {
    sw::cDIBSection256 dib;
    ASSERT_TRUE(dib.Create(2, 2));
    dib.SetColor(3, 255);
    EXPECT_EQ(dib.Color(3), 255);
    dib.SetColor(4, RGB(0, 128, 255));
    EXPECT_EQ(dib.Color(4), 128 * 256 + 255 * 65536);
    dib.SetColor(5, 0xAB000000u | RGB(1, 200, 3));
    EXPECT_EQ(dib.Color(5), RGB(1, 200, 3)) << "the top byte is ignored";
    for (int32_t index : {-1, 256, INT32_MIN}) {
        dib.SetColor(index, 0);
        EXPECT_EQ(dib.Color(index), -1);
    }
    // An index of -1 cut down to a byte would be 255, so this entry shows that the refused writes
    // did not wrap round.
    EXPECT_EQ(dib.Color(255), Grey(255));

    sw::cDIBSection256 empty;
    empty.SetColor(1, 5);
    EXPECT_EQ(empty.Color(1), -1);
}

// Nearest by squared RGB distance, ties to the lower index.
int32_t BruteForceNearest(const sw::cPalette& palette, sw::gdi::COLORREF colour) {
    const int r = sw::gdi::GetRValue(colour), g = sw::gdi::GetGValue(colour), b = sw::gdi::GetBValue(colour);
    int32_t best = 0;
    int bestDistance = INT32_MAX;
    for (int32_t i = 0; i < std::min(palette.Count(), 256); ++i) {
        const int dr = r - palette.Red(i), dg = g - palette.Green(i), db = b - palette.Blue(i);
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the earlier entry on a tie. The largest distance, 3 * 255 *
        // 255 = 195075, fits in an int.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Takes y from the top, while the section stores its bottom row first. With height 4 and 4 bytes a
// row, pixel (1, 1) is in stored row 2, at byte 2 * 4 + 1 = 9. Nothing checks x and y, so they
// must lie inside the section.
uint8_t PixelIndex(const sw::cDIBSection256& dib, int32_t x, int32_t y) {
    const int32_t rowFromBottom = dib.Height() - 1 - y;
    return dib.DIBSectionBitsPtr()[rowFromBottom * dib.BytesPerScanLine() + x];
}

TEST(LoadPictureBlt, MapsEveryPixelToTheNearestEntryOfEachStandardPalette) {
    // A width of 61 leaves three padding bytes in each row, so mixing up width and row length
    // would show.
    Surface frame(61, 23);
    // The fixed seed repeats the number sequence on each run. Expected indices come from the frame
    // itself, so the order in which the three calls are evaluated doesn't matter.
    std::mt19937 random(7);
    for (int32_t y = 0; y < frame.height(); ++y)
        for (int32_t x = 0; x < frame.width(); ++x)
            frame.Set(x, y, static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                      static_cast<uint8_t>(random()));
    frame.Set(0, 0, 255, 255, 255);
    frame.Set(60, 22, 128, 128, 128);

    std::array<sw::cPalette, 4> palettes;
    palettes[0].Create16Colour();
    palettes[1].CreateHalfTone();
    palettes[2].CreateWebSafe();
    palettes[3].CreateMono();
    for (const sw::cPalette& palette : palettes) {
        for (int pass = 0; pass < 2; ++pass) {  // the second blit reuses remembered answers
            sw::cDIBSection256 dib;
            ASSERT_TRUE(dib.Create(frame.width(), frame.height()));
            dib.SetPalette(palette);
            dib.LoadPictureBlt(frame.dc());
            for (int32_t y = 0; y < frame.height(); ++y)
                for (int32_t x = 0; x < frame.width(); ++x)
                    ASSERT_EQ(PixelIndex(dib, x, y), BruteForceNearest(palette, frame.At(x, y)))
                        << "pixel " << x << ", " << y << " of a palette of " << palette.Count();
        }
    }
}

TEST(LoadPictureBlt, SixteenColoursThenBlackFillTheTable) {
    Surface frame(9, 4);
    frame.Set(2, 1, 250, 10, 10);
    sw::cPalette sixteen;
    sixteen.Create16Colour();
    sw::cDIBSection256 dib;
    ASSERT_TRUE(dib.Create(9, 4));
    dib.SetPalette(sixteen);
    EXPECT_EQ(dib.Color(200), Grey(200)) << "the palette waits for the next blit";
    dib.LoadPictureBlt(frame.dc());
    for (int32_t i = 0; i < 16; ++i)
        EXPECT_EQ(dib.Color(i), static_cast<int32_t>(RGB(sixteen.Red(i), sixteen.Green(i), sixteen.Blue(i))));
    // The blit replaces the grey ramp even where the palette had no colour to give.
    for (int32_t i = 16; i < 256; ++i) EXPECT_EQ(dib.Color(i), 0) << i;
    EXPECT_EQ(PixelIndex(dib, 2, 1), 9);
    EXPECT_EQ(PixelIndex(dib, 0, 0), 0);
}

TEST(LoadPictureBlt, SourceRectangleLandsTopLeftAndNegativeSizesMeanTheWhole) {
    Surface frame(6, 6);
    frame.Set(3, 2, 255, 255, 255);
    sw::cPalette mono;
    mono.CreateMono();
    sw::cDIBSection256 dib;
    ASSERT_TRUE(dib.Create(4, 4));
    dib.SetPalette(mono);
    // The source rectangle starts at (2, 1), so the white pixel at (3, 2) lands at (3 - 2, 2 - 1)
    // = (1, 1).
    dib.LoadPictureBlt(frame.dc(), 2, 1, 2, 2);
    EXPECT_EQ(PixelIndex(dib, 1, 1), 1);
    EXPECT_EQ(PixelIndex(dib, 0, 0), 0);

    frame.Set(3, 3, 255, 255, 255);
    dib.LoadPictureBlt(frame.dc(), 0, 0, -7, -1);
    EXPECT_EQ(PixelIndex(dib, 3, 3), 1) << "a negative size stands for the section's";
}

TEST(SetPalette, TakesOnlyTheFirstTwoHundredFiftySixEntries) {
    sw::cPalette big;
    // Entries 256 to 299 repeat the reds from 0 up but have blue 1, which tells them apart from
    // the first 256.
    for (int i = 0; i < 300; ++i) big.Add(static_cast<uint8_t>(i % 256), 1, static_cast<uint8_t>(i / 256));
    sw::cDIBSection256 dib;
    ASSERT_TRUE(dib.Create(1, 1));
    dib.SetPalette(big);
    Surface frame(1, 1);
    dib.LoadPictureBlt(frame.dc());
    EXPECT_EQ(dib.Color(255), static_cast<int32_t>(RGB(255, 1, 0)));

    // This palette holds a single entry. Entry 1 keeps the big palette's colour afterwards, so
    // SetPalette overwrites only as many waiting entries as it is given.
    sw::cPalette two;
    two.Add(9, 9, 9);
    dib.SetPalette(two);
    dib.LoadPictureBlt(frame.dc());
    EXPECT_EQ(dib.Color(0), Grey(9));
    EXPECT_EQ(dib.Color(1), static_cast<int32_t>(RGB(1, 1, 0))) << "entries past the palette stay";
}

TEST(PaintPicture, CopiesTheSectionsColoursOntoTheTarget) {
    sw::cDIBSection256 dib;
    ASSERT_TRUE(dib.Create(3, 2));
    dib.SetColor(7, RGB(10, 20, 30));
    dib.DIBSectionBitsPtr()[0] = 7;  // bottom-left pixel
    Surface target(5, 5);
    dib.PaintPicture(target.dc());
    // Byte 0 belongs to the bottom row, which is y = 1 in a section two rows high.
    EXPECT_EQ(target.At(0, 1), RGB(10, 20, 30));
    EXPECT_EQ(target.At(0, 0), 0u);
    EXPECT_EQ(target.At(3, 1), 0u) << "only the section's size is painted";

    Surface moved(5, 5);
    dib.PaintPicture(moved.dc(), 2, 3);
    EXPECT_EQ(moved.At(2, 4), RGB(10, 20, 30));
}

TEST(CopyPalette, TakesTheOtherSectionsTableAndSurvivesAnEmptyOne) {
    sw::cDIBSection256 source, dib, empty;
    ASSERT_TRUE(source.Create(1, 1));
    ASSERT_TRUE(dib.Create(1, 1));
    source.SetColor(0, RGB(1, 2, 3));
    // Unlike SetPalette, this changes the table at once; no blit comes before the check.
    dib.CopyPalette(source);
    EXPECT_EQ(dib.Color(0), static_cast<int32_t>(RGB(1, 2, 3)));
    EXPECT_EQ(dib.Color(9), Grey(9));
    dib.CopyPalette(empty);
    EXPECT_EQ(dib.Color(0), static_cast<int32_t>(RGB(1, 2, 3)));
    // The copied table is pending too: the next blit keeps it.
    Surface frame(1, 1);
    dib.LoadPictureBlt(frame.dc());
    EXPECT_EQ(dib.Color(0), static_cast<int32_t>(RGB(1, 2, 3)));
}

TEST(CreateFromPicture, SectionKeepsItsIndicesAndTable) {
    sw::gdi::BITMAPINFO info{};
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = 5;
    info.bmiHeader.biHeight = 2;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 8;
    // RGBQUAD holds blue, green, red in that order, so entry i has blue i and red 255 - i, the
    // reverse of RGB's argument order.
    for (int i = 0; i < 256; ++i)
        info.bmiColors[i] = sw::gdi::RGBQUAD{static_cast<uint8_t>(i), 0, static_cast<uint8_t>(255 - i), 0};
    void* bits = nullptr;
    const sw::gdi::HBITMAP picture =
        sw::gdi::CreateDIBSection(sw::gdi::HDC{}, &info, sw::gdi::DIB_RGB_COLORS, &bits);
    ASSERT_TRUE(picture);
    auto* pixels = static_cast<uint8_t*>(bits);
    // Two rows of 8 bytes make 16, and the step of 17 spreads the values from 0 to 15 * 17 = 255.
    for (int i = 0; i < 16; ++i) pixels[i] = static_cast<uint8_t>(i * 17);

    sw::cDIBSection256 copy;
    copy.CreateFromPicture(picture);
    ASSERT_TRUE(copy.hDib());
    EXPECT_EQ(copy.Width(), 5);
    EXPECT_EQ(copy.Height(), 2);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(copy.Color(i), static_cast<int32_t>(RGB(255 - i, 0, i))) << i;
    for (int i = 0; i < 16; ++i) {
        // Bytes 5 to 7 of each row are padding, whose content the copy need not keep.
        if (i % 8 < 5) {
            EXPECT_EQ(copy.DIBSectionBitsPtr()[i], i * 17) << "byte " << i;
        }
    }
    EXPECT_TRUE(sw::gdi::DeleteObject(picture)) << "the picture is given back unselected";
}

TEST(CreateFromPicture, DisplayBitmapComesInGreys) {
    Surface screen(1, 1);
    const sw::gdi::HBITMAP bitmap = sw::gdi::CreateCompatibleBitmap(screen.dc(), 3, 1);
    const sw::gdi::HDC dc = sw::gdi::CreateCompatibleDC(sw::gdi::HDC{});
    const sw::gdi::HGDIOBJ old = sw::gdi::SelectObject(dc, bitmap);
    const sw::gdi::HBRUSH brush = sw::gdi::CreateSolidBrush(RGB(100, 100, 100));
    const sw::gdi::RECT all{0, 0, 3, 1};
    sw::gdi::FillRect(dc, &all, brush);
    // A bitmap can be selected into only one DC at a time, so it is taken out here before
    // CreateFromPicture uses it.
    sw::gdi::SelectObject(dc, old);
    sw::gdi::DeleteDC(dc);

    sw::cDIBSection256 dib;
    dib.CreateFromPicture(bitmap);
    ASSERT_TRUE(dib.hDib());
    EXPECT_EQ(dib.Color(100), Grey(100));
    EXPECT_EQ(PixelIndex(dib, 2, 0), 100);
    sw::gdi::DeleteObject(brush);
    sw::gdi::DeleteObject(bitmap);

    sw::cDIBSection256 none;
    none.CreateFromPicture(sw::gdi::HBITMAP{});
    EXPECT_FALSE(none.hDib());
}

TEST(EmptySection, OperationsDoNothingVisible) {
    // Nothing has been created, so there is no table or pixel memory to work on; the frame must
    // stay black and Color must answer -1.
    sw::cDIBSection256 dib;
    Surface frame(2, 2);
    dib.LoadPictureBlt(frame.dc());
    dib.PaintPicture(frame.dc());
    dib.Invert();
    dib.Fade(1);
    dib.GrayScale();
    dib.AdjustLightness(50);
    dib.RandomiseBits();
    EXPECT_EQ(frame.At(0, 0), 0u);
    EXPECT_EQ(dib.Color(0), -1);
}

}  // namespace
