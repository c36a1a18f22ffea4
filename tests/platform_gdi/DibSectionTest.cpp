/*
 * Tests 8-bit DIB sections and GetDIBits, the two places where colours are turned into table
 * indices or bottom-up rows. Most tests draw random pixels on a Canvas, blit them into a Section
 * or bitmap, and compare each result with BruteNearest or with bytes worked out by hand. Section
 * owns a DC with its bitmap selected and exposes the raw index memory. Section memory runs from
 * the bottom row up while Canvas runs from the top down, so comparisons go through At or flip the
 * row themselves. Generators have fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <random>

#include "GdiTestSupport.h"
#include "platform/gdi/Gdi.h"

namespace sw::gdi::test {
namespace {

// Describes an uncompressed 8-bit image in which index i is the grey level i, so stored indices
// can be read as brightness. A positive height means bottom-up rows.
BITMAPINFO GreyRampInfo(int32_t width, int32_t height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 8;
    for (int i = 0; i < 256; ++i) info.bmiColors[i] = RGBQUAD{uint8_t(i), uint8_t(i), uint8_t(i), 0};
    return info;
}

// An 8-bit section selected into its own DC.
struct Section {
    // Member initialisers run before the constructor body, so the DC exists by the time the
    // section is created and selected.
    HDC dc = CreateCompatibleDC(HDC{});
    HBITMAP dib;
    HGDIOBJ previous;
    uint8_t* bits = nullptr;
    int32_t width, height, stride;

    // The stride rounds the width up to a multiple of four: 5 becomes 8 and 97 becomes 100.
    // Without a table the section keeps the grey ramp.
    Section(int32_t w, int32_t h, const std::vector<RGBQUAD>& table = {}) : width(w), height(h), stride((w + 3) & ~3) {
        BITMAPINFO info = GreyRampInfo(w, h);
        void* memory = nullptr;
        dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory);
        bits = static_cast<uint8_t*>(memory);
        previous = SelectObject(dc, dib);
        if (!table.empty()) {
            // Shorter tables are filled up with black to the 256 entries passed on; a table must
            // not be longer than that.
            std::vector<RGBQUAD> full(256);
            std::copy(table.begin(), table.end(), full.begin());
            SetDIBColorTable(dc, 0, 256, full.data());
        }
    }
    ~Section() {
        // The old object goes back first, because GDI does not delete a bitmap that is still
        // selected into a DC.
        SelectObject(dc, previous);
        DeleteObject(dib);
        DeleteDC(dc);
    }
    // Index of pixel (x, y), y counted from the top.
    uint8_t At(int32_t x, int32_t y) const { return bits[size_t((height - 1 - y) * stride + x)]; }
};

TEST(DibSection, LayoutAndDescription) {
    Section section(5, 3);
    ASSERT_TRUE(section.dib);
    ASSERT_NE(section.bits, nullptr);
    BITMAP info;
    ASSERT_EQ(GetObject(section.dib, sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmWidth, 5);
    EXPECT_EQ(info.bmHeight, 3);
    EXPECT_EQ(info.bmWidthBytes, 8);
    EXPECT_EQ(info.bmBitsPixel, 8);
    EXPECT_EQ(info.bmBits, section.bits);
    RGBQUAD entry;
    // Entry 200 is grey 200 only if the colours in the description reached the section.
    ASSERT_EQ(GetDIBColorTable(section.dc, 200, 1, &entry), 1u);
    EXPECT_EQ(entry.rgbRed, 200);

    // The first row in memory is the bottom row of the picture.
    Canvas picture(5, 3, Bgrx(0, 0, 0));
    picture.pixels[0] = Bgrx(255, 255, 255);  // top left
    ASSERT_TRUE(BitBlt(section.dc, 0, 0, 5, 3, picture.dc, 0, 0, SRCCOPY));
    // Row 2 in memory is the top of the picture. White and black match grey ramp entries 255 and
    // 0.
    EXPECT_EQ(section.bits[2 * 8], 255);
    EXPECT_EQ(section.bits[0], 0);
}

// Each case changes one field of a description that is otherwise accepted. The last case changes
// nothing, which shows that the refusals come from the changed field.
TEST(DibSection, RefusedDescriptions) {
    const auto refused = [](auto change) {
        BITMAPINFO info = GreyRampInfo(4, 4);
        change(info.bmiHeader);
        // Starts out non-null so that the test can tell whether a refusal clears the pointer.
        void* bits = reinterpret_cast<void*>(1);
        const HBITMAP dib = CreateDIBSection(HDC{}, &info, DIB_RGB_COLORS, &bits);
        const bool wasRefused = !dib && bits == nullptr;
        // Releases the section when the description was accepted.
        DeleteObject(dib);
        return wasRefused;
    };
    EXPECT_TRUE(refused([](BITMAPINFOHEADER& h) { h.biBitCount = 24; }));
    EXPECT_TRUE(refused([](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8; }));
    EXPECT_TRUE(refused([](BITMAPINFOHEADER& h) { h.biWidth = 0; }));
    EXPECT_TRUE(refused([](BITMAPINFOHEADER& h) { h.biHeight = -4; }));
    EXPECT_TRUE(refused([](BITMAPINFOHEADER& h) { h.biSize = 12; }));
    EXPECT_TRUE(refused([](BITMAPINFOHEADER& h) { h.biWidth = kMaxBitmapSide + 1; }));
    EXPECT_FALSE(refused([](BITMAPINFOHEADER&) {}));
}

TEST(DibSection, ColourTableRunsAreClippedTo256) {
    Section section(2, 2);
    std::vector<RGBQUAD> entries(10, RGBQUAD{1, 2, 3, 0});
    // From 250 only entries 250 to 255 exist, so 6 of the 10 are used, and a start at 256 leaves
    // none.
    EXPECT_EQ(SetDIBColorTable(section.dc, 250, 10, entries.data()), 6u);
    EXPECT_EQ(GetDIBColorTable(section.dc, 250, 10, entries.data()), 6u);
    EXPECT_EQ(GetDIBColorTable(section.dc, 256, 1, entries.data()), 0u);
    // RGBQUAD lists blue first, so {1, 2, 3, 0} has red 3.
    EXPECT_EQ(entries[5].rgbRed, 3);

    // A DC holding a display-format bitmap, or none at all, has no colour table.
    const HDC plain = CreateCompatibleDC(HDC{});
    EXPECT_EQ(GetDIBColorTable(plain, 0, 1, entries.data()), 0u);
    EXPECT_EQ(SetDIBColorTable(plain, 0, 1, entries.data()), 0u);
    DeleteDC(plain);
    EXPECT_EQ(GetDIBColorTable(HDC{}, 0, 1, entries.data()), 0u);
}

// The added entries are black. In the tables padded here entry 0 is black too and wins the tie, so
// the padding never becomes the expected answer.
std::vector<RGBQUAD> PaddedTo256(std::vector<RGBQUAD> table) {
    table.resize(256);
    return table;
}

std::vector<RGBQUAD> RandomTable(std::mt19937& random) {
    std::vector<RGBQUAD> t(256);
    for (RGBQUAD& q : t) q = RGBQUAD{uint8_t(random()), uint8_t(random()), uint8_t(random()), 0};
    return t;
}

// Random colours, plus every table colour and its close neighbours, so exact
// hits and ties are covered.
void FillTestColours(Canvas& canvas, const std::vector<RGBQUAD>& table, std::mt19937& random) {
    for (uint32_t& p : canvas.pixels) p = 0xFF000000u | (random() & 0xFFFFFF);
    size_t i = 0;
    for (const RGBQUAD& q : table) {
        // Green moves against red and blue, which gives colours off the entry in both directions.
        // The cast wraps at the ends of the range: 255 + 1 becomes 0.
        for (int delta : {0, 1, -1, 32, -32}) {
            if (i >= canvas.pixels.size()) return;
            canvas.pixels[i++] = Bgrx(uint8_t(q.rgbRed + delta), uint8_t(q.rgbGreen - delta), uint8_t(q.rgbBlue + delta));
        }
    }
}

TEST(DibSection, BlitMapsEveryPixelToTheNearestEntry) {
    std::mt19937 random(42);
    const std::vector<std::pair<const char*, std::vector<RGBQUAD>>> tables = {
        {"16 colour", PaddedTo256(SixteenColourTable())}, {"halftone", HalftoneTable()},
        {"websafe", WebsafeTable()},                        {"mono", PaddedTo256(MonoTable())},
        {"random", RandomTable(random)},
    };
    for (const auto& [name, table] : tables) {
        // 97 x 61 is 5917 pixels, enough for the five variants of 256 entries (1280) with random
        // colours in the rest. The odd width also gives each section row three padding bytes.
        Canvas picture(97, 61);
        FillTestColours(picture, table, random);
        // Twice into one section (the second time from remembered answers),
        // then into a new section with the same table.
        for (int round = 0; round < 3; ++round) {
            // Rounds 0 and 1 load the table in the constructor, while round 2 starts on the grey
            // ramp and replaces it with a separate call. The section is new in each round.
            Section section(97, 61, round < 2 ? table : std::vector<RGBQUAD>{});
            if (round == 2) SetDIBColorTable(section.dc, 0, 256, table.data());
            ASSERT_TRUE(BitBlt(section.dc, 0, 0, 97, 61, picture.dc, 0, 0, SRCCOPY));
            for (int32_t y = 0; y < 61; ++y)
                for (int32_t x = 0; x < 97; ++x)
                    ASSERT_EQ(section.At(x, y), BruteNearest(table, picture.At(x, y)))
                        << name << " round " << round << " pixel " << x << "," << y;
        }
    }
}

TEST(DibSection, EverySixteenColourAnswerOverAWholeCubeGrid) {
    // Every fourth level on each axis: 262144 colours, all checked.
    const std::vector<RGBQUAD> table = PaddedTo256(SixteenColourTable());
    // 64 levels on three axes are 64 * 64 * 64 = 262144 colours, exactly 512 x 512 pixels. The
    // pixel number holds six bits for each channel: 4161 is 4096 + 64 + 1, which gives level 4 in
    // all three.
    Canvas picture(512, 512);
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = Bgrx(uint8_t((i >> 12) << 2), uint8_t(((i >> 6) & 63) << 2), uint8_t((i & 63) << 2));
    Section section(512, 512, table);
    ASSERT_TRUE(BitBlt(section.dc, 0, 0, 512, 512, picture.dc, 0, 0, SRCCOPY));
    for (int32_t y = 0; y < 512; ++y)
        for (int32_t x = 0; x < 512; ++x) ASSERT_EQ(section.At(x, y), BruteNearest(table, picture.At(x, y)));
}

TEST(DibSection, EveryColourOfWholeCubeBlocksAgreesWithThePlainSearch) {
    // Answers are kept per 8x8x8 block of colours, and a block whose colours
    // all share one answer is kept once: every colour of blocks at the cube's
    // corners, inside and across the websafe levels' midpoints (25.5, 76.5...)
    // is checked, with tables that have equal entries (ties to the lower index).
    std::mt19937 random(9);
    std::vector<RGBQUAD> twins = RandomTable(random);
    // Entries 128 to 191 repeat 0 to 63, so an answer in that upper range means a tie went to the
    // wrong entry.
    for (size_t i = 0; i < 64; ++i) twins[128 + i] = twins[i];
    const std::vector<std::pair<const char*, std::vector<RGBQUAD>>> tables = {
        {"websafe", WebsafeTable()}, {"random with twins", twins}, {"16 colour", PaddedTo256(SixteenColourTable())}};
    // Each value is a multiple of 8, the first level of a block. The block at 24 covers 24 to 31
    // and so holds the midpoint 25.5; the one at 72 holds 76.5.
    const int corners[] = {0, 24, 48, 72, 128, 176, 224, 248};
    Canvas picture(512, 512);
    // Eight corners on three axes make 512 blocks of 512 colours, which fill the 512 x 512 picture
    // exactly. The upper, middle and lower three bits of inner step red, green and blue through a
    // block.
    size_t i = 0;
    for (int r : corners)
        for (int g : corners)
            for (int b : corners)
                for (int inner = 0; inner < 512; ++inner)
                    picture.pixels[i++] = Bgrx(uint8_t(r + (inner >> 6)), uint8_t(g + ((inner >> 3) & 7)),
                                               uint8_t(b + (inner & 7)));
    for (const auto& [name, table] : tables) {
        Section section(512, 512, table);
        ASSERT_TRUE(BitBlt(section.dc, 0, 0, 512, 512, picture.dc, 0, 0, SRCCOPY));
        for (int32_t y = 0; y < 512; ++y)
            for (int32_t x = 0; x < 512; ++x)
                ASSERT_EQ(section.At(x, y), BruteNearest(table, picture.At(x, y))) << name << " pixel " << x << "," << y;
    }
}

TEST(DibSection, BlitOutOfASectionUsesItsColours) {
    std::mt19937 random(1);
    const std::vector<RGBQUAD> table = RandomTable(random);
    Section section(6, 4, table);
    // Stride 8 times 4 rows is 32 bytes, padding included. As 37 is odd, multiplying by it modulo
    // 256 gives 32 different indices.
    for (int32_t i = 0; i < section.stride * 4; ++i) section.bits[i] = uint8_t(i * 37);
    Canvas picture(6, 4);
    ASSERT_TRUE(BitBlt(picture.dc, 0, 0, 6, 4, section.dc, 0, 0, SRCCOPY));
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const RGBQUAD& q = table[section.At(x, y)];
            EXPECT_EQ(picture.At(x, y), Bgrx(q.rgbRed, q.rgbGreen, q.rgbBlue));
        }

    // Between sections: equal tables copy indices; other tables match colours.
    Section same(6, 4, table), grey(6, 4);
    ASSERT_TRUE(BitBlt(same.dc, 0, 0, 6, 4, section.dc, 0, 0, SRCCOPY));
    ASSERT_TRUE(BitBlt(grey.dc, 0, 0, 6, 4, section.dc, 0, 0, SRCCOPY));
    std::vector<RGBQUAD> ramp(256);
    for (int i = 0; i < 256; ++i) ramp[size_t(i)] = RGBQUAD{uint8_t(i), uint8_t(i), uint8_t(i), 0};
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            // Compares indices and not colours, since an equal table must leave the index itself
            // unchanged.
            EXPECT_EQ(same.At(x, y), section.At(x, y));
            // The picture was checked above to hold the source's colours, so it serves as the
            // input to the search against the ramp.
            EXPECT_EQ(grey.At(x, y), BruteNearest(ramp, picture.At(x, y)));
        }
}

TEST(DibSection, ScaledCopyIntoASection) {
    std::mt19937 random(4);
    const std::vector<RGBQUAD> table = WebsafeTable();
    Canvas picture(3, 2);
    for (uint32_t& p : picture.pixels) p = 0xFF000000u | (random() & 0xFFFFFF);
    Section section(6, 4, table);
    ASSERT_TRUE(StretchBlt(section.dc, 0, 0, 6, 4, picture.dc, 0, 0, 3, 2, SRCCOPY));
    // At twice the size each source pixel covers a 2 x 2 square: target (5, 3) comes from source
    // (2, 1).
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(section.At(x, y), BruteNearest(table, picture.At(x / 2, y / 2)));

    // Reduced with HALFTONE: the nearest entry to the average of each 3x2 area.
    Section reduced(1, 1, table);
    SetStretchBltMode(reduced.dc, HALFTONE);
    ASSERT_TRUE(StretchBlt(reduced.dc, 0, 0, 1, 1, picture.dc, 0, 0, 3, 2, SRCCOPY));
    // Channels are summed from the low byte up, so sum[0] is blue and sum[2] is red.
    uint32_t sum[3] = {};
    for (uint32_t p : picture.pixels)
        for (int c = 0; c < 3; ++c) sum[c] += (p >> (8 * c)) & 0xFF;
    // Adding 3 before dividing by 6 rounds to the nearest value: a sum of 100 gives 103 / 6 = 17,
    // where plain division would give 16.
    const uint32_t average = Bgrx(uint8_t((sum[2] + 3) / 6), uint8_t((sum[1] + 3) / 6), uint8_t((sum[0] + 3) / 6));
    EXPECT_EQ(reduced.At(0, 0), BruteNearest(table, average));
}

// The stored bytes are combined directly: 0x0F ^ 0x3C = 0x33. The copy is two pixels wide, so byte
// 2 must keep its old value.
TEST(DibSection, RasterOperationsWorkOnIndices) {
    Section target(4, 1), source(4, 1);
    std::fill(target.bits, target.bits + 4, 0x0F);
    std::fill(source.bits, source.bits + 4, 0x3C);
    ASSERT_TRUE(BitBlt(target.dc, 0, 0, 2, 1, source.dc, 0, 0, SRCINVERT));
    EXPECT_EQ(target.bits[0], 0x33);
    EXPECT_EQ(target.bits[2], 0x0F);
    // WHITENESS needs no source, so a null source DC is accepted, and it writes index 255.
    ASSERT_TRUE(BitBlt(target.dc, 0, 0, 4, 1, HDC{}, 0, 0, WHITENESS));
    EXPECT_EQ(target.bits[3], 255);
}

TEST(DibSection, FillRectUsesTheNearestEntry) {
    Section section(3, 3, PaddedTo256(SixteenColourTable()));
    const HBRUSH brush = CreateSolidBrush(RGB(250, 10, 5));
    // Right and bottom edges are exclusive, so this rectangle covers the single pixel (1, 1).
    const RECT middle{1, 1, 2, 2};
    ASSERT_TRUE(FillRect(section.dc, &middle, brush));
    // Squared distance from (250, 10, 5) to (255, 0, 0) is 25 + 100 + 25 = 150, against 15009 to
    // the dark red (128, 0, 0).
    EXPECT_EQ(section.At(1, 1), 9);  // bright red
    EXPECT_EQ(section.At(0, 0), 0);
    DeleteObject(brush);
}

// Only the bit count differs from GreyRampInfo; the grey colour table stays in place for callers
// to replace.
BITMAPINFO Format(int32_t width, int32_t height, uint16_t bits) {
    BITMAPINFO info = GreyRampInfo(width, height);
    info.bmiHeader.biBitCount = bits;
    return info;
}

TEST(GetDIBits, TwentyFourBitRowsBottomUp) {
    Canvas picture(3, 2);
    for (size_t i = 0; i < 6; ++i) picture.pixels[i] = Bgrx(uint8_t(10 * i), uint8_t(10 * i + 1), uint8_t(10 * i + 2));
    const HBITMAP bitmap = CreateCompatibleBitmap(HDC{}, 3, 2);
    const HDC dc = CreateCompatibleDC(HDC{});
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    // GetDIBits takes a bitmap handle, which a Canvas does not have, so the picture is first
    // copied into a bitmap.
    BitBlt(dc, 0, 0, 3, 2, picture.dc, 0, 0, SRCCOPY);
    SelectObject(dc, previous);

    BITMAPINFO info = Format(3, 2, 24);
    // Three pixels take 9 bytes, padded to 12. The 0xEE filler makes a write into the padding
    // visible.
    std::vector<uint8_t> rows(2 * 12, 0xEE);
    ASSERT_EQ(GetDIBits(dc, bitmap, 0, 2, rows.data(), &info, DIB_RGB_COLORS), 2);
    // Bottom row (pixels 3..5) first, blue green red, then one padding byte
    // per row that the conversion leaves alone.
    const std::vector<uint8_t> expected = {32, 31, 30, 42, 41, 40, 52, 51, 50, 0xEE, 0xEE, 0xEE,
                                           2,  1,  0,  12, 11, 10, 22, 21, 20, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(rows, expected);

    // The top scan line alone (scan 1 counted from the bottom).
    std::vector<uint8_t> top(12, 0);
    // Five lines are asked for from scan 1, but only one is left, so the result is 1. Starting at
    // scan 2 is past the end and gives 0.
    ASSERT_EQ(GetDIBits(dc, bitmap, 1, 5, top.data(), &info, DIB_RGB_COLORS), 1);
    EXPECT_EQ(top[0], 2);
    EXPECT_EQ(GetDIBits(dc, bitmap, 2, 1, top.data(), &info, DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(HDC{}, bitmap, 0, 2, rows.data(), &info, DIB_RGB_COLORS), 0);
    // A 16-bit target is refused with 0 lines, as is the null DC above.
    BITMAPINFO bad = Format(3, 2, 16);
    EXPECT_EQ(GetDIBits(dc, bitmap, 0, 2, rows.data(), &bad, DIB_RGB_COLORS), 0);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

// Rows are packed several pixels at a time; every width from one pixel to
// past two whole groups must give each pixel's own three bytes and leave the
// padding alone.
TEST(GetDIBits, TwentyFourBitRowsOfEveryWidthAroundTheGroupSize) {
    std::mt19937 random(24);
    for (int32_t width = 1; width <= 11; ++width) {
        // Adds the width to failure messages, since the assertions do not print it.
        SCOPED_TRACE(width);
        Canvas picture(width, 2);
        for (uint32_t& pixel : picture.pixels) pixel = 0xFF000000u | (random() & 0xFFFFFF);
        const HBITMAP bitmap = CreateCompatibleBitmap(HDC{}, width, 2);
        const HDC dc = CreateCompatibleDC(HDC{});
        const HGDIOBJ previous = SelectObject(dc, bitmap);
        BitBlt(dc, 0, 0, width, 2, picture.dc, 0, 0, SRCCOPY);
        SelectObject(dc, previous);

        BITMAPINFO info = Format(width, 2, 24);
        // Width 5 needs 15 bytes and gets 16, while width 4 needs 12 and gets no padding, so the
        // widths cover padding from none to three bytes.
        const size_t stride = size_t((width * 3 + 3) & ~3);
        std::vector<uint8_t> rows(2 * stride, 0xEE);
        ASSERT_EQ(GetDIBits(dc, bitmap, 0, 2, rows.data(), &info, DIB_RGB_COLORS), 2);
        std::vector<uint8_t> expected(2 * stride, 0xEE);
        for (int32_t y = 0; y < 2; ++y) {
            uint8_t* row = expected.data() + stride * size_t(1 - y);  // bottom row first
            for (int32_t x = 0; x < width; ++x) {
                const uint32_t pixel = picture.At(x, y);
                // The low byte of the word is blue, followed by green and red, which is the byte
                // order of a 24-bit row.
                row[3 * x] = uint8_t(pixel);
                row[3 * x + 1] = uint8_t(pixel >> 8);
                row[3 * x + 2] = uint8_t(pixel >> 16);
            }
        }
        EXPECT_EQ(rows, expected);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
}

TEST(GetDIBits, FromASectionGivesItsColours) {
    std::mt19937 random(12);
    const std::vector<RGBQUAD> table = RandomTable(random);
    Section section(5, 2, table);
    // Fills the padding bytes as well; the checks below read only the five real pixels of each
    // row.
    for (int32_t i = 0; i < section.stride * 2; ++i) section.bits[i] = uint8_t(random());
    BITMAPINFO info = Format(5, 2, 24);
    std::vector<uint8_t> rows(2 * 16);
    ASSERT_EQ(GetDIBits(section.dc, section.dib, 0, 2, rows.data(), &info, DIB_RGB_COLORS), 2);
    for (int32_t row = 0; row < 2; ++row)  // both bottom-up, so rows line up
        for (int32_t x = 0; x < 5; ++x) {
            const RGBQUAD& q = table[section.bits[row * section.stride + x]];
            // The two sides have different strides: 5 index bytes are padded to 8, and 15 colour
            // bytes to 16.
            const uint8_t* p = &rows[size_t(row * 16 + x * 3)];
            EXPECT_EQ(p[0], q.rgbBlue);
            EXPECT_EQ(p[1], q.rgbGreen);
            EXPECT_EQ(p[2], q.rgbRed);
        }
}

TEST(GetDIBits, EightBitsWithTheGivenColourTable) {
    std::mt19937 random(8);
    Canvas picture(5, 3);
    for (uint32_t& p : picture.pixels) p = 0xFF000000u | (random() & 0xFFFFFF);
    const HBITMAP bitmap = CreateCompatibleBitmap(HDC{}, 5, 3);
    const HDC dc = CreateCompatibleDC(HDC{});
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    // Unlike in the 24-bit tests, the bitmap stays selected into the DC while GetDIBits reads it.
    BitBlt(dc, 0, 0, 5, 3, picture.dc, 0, 0, SRCCOPY);

    BITMAPINFO info = Format(5, 3, 8);
    const std::vector<RGBQUAD> web = WebsafeTable();
    std::copy(web.begin(), web.end(), info.bmiColors);
    std::vector<uint8_t> indices(8 * 3);
    // biClrUsed is still 0 here, which for 8 bits stands for the full 256 entries.
    ASSERT_EQ(GetDIBits(dc, bitmap, 0, 3, indices.data(), &info, DIB_RGB_COLORS), 3);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x)
            EXPECT_EQ(indices[size_t((2 - y) * 8 + x)], BruteNearest(web, picture.At(x, y)));

    // Only biClrUsed entries take part.
    info.bmiHeader.biClrUsed = 2;
    ASSERT_EQ(GetDIBits(dc, bitmap, 0, 3, indices.data(), &info, DIB_RGB_COLORS), 3);
    const std::vector<RGBQUAD> firstTwo(web.begin(), web.begin() + 2);
    // Index 0 is the start of the bottom row, hence picture row 2.
    EXPECT_EQ(indices[0], BruteNearest(firstTwo, picture.At(0, 2)));
    // Looks at the first five bytes only, because the three after them are padding.
    EXPECT_LE(*std::max_element(indices.begin(), indices.begin() + 5), 1);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

}  // namespace
}  // namespace sw::gdi::test
