// A 24-bit uncompressed file keeps its rows as read until something draws
// into the bitmap; a bitmap decoded from memory has the display format from
// the start. Every way of reading pixels must give the same answer for both.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <thread>

#include "BmpWriter.h"
#include "GdiTestSupport.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Picture.h"

namespace sw::gdi::test {
namespace {

// A file whose padding bytes are not zero: they must not reach any output.
std::vector<uint8_t> FileWithDirtyPadding(const BmpLayout& layout, std::mt19937& random) {
    std::vector<uint8_t> bytes = WriteBmp(layout, random);
    const size_t offset = bytes[10] | bytes[11] << 8 | bytes[12] << 16 | size_t(bytes[13]) << 24;
    const size_t used = size_t(layout.width) * 3, stride = (used + 3) & ~size_t(3);
    for (int y = 0; y < layout.height; ++y)
        for (size_t i = used; i < stride; ++i) bytes[offset + stride * size_t(y) + i] = 0xEE;
    return bytes;
}

BITMAPINFO FormatOf(int32_t width, int32_t height, int bits, const std::vector<RGBQUAD>& table = {}) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = uint16_t(bits);
    std::copy(table.begin(), table.end(), info.bmiColors);
    return info;
}

// GetDIBits into a buffer first filled with 0xAB, so untouched bytes show.
std::vector<uint8_t> DIBitsOf(HBITMAP bitmap, BITMAPINFO info) {
    const size_t stride = size_t((info.bmiHeader.biWidth * info.bmiHeader.biBitCount + 31) / 32 * 4);
    std::vector<uint8_t> bits(stride * size_t(std::abs(info.bmiHeader.biHeight)), 0xAB);
    const HDC display = CreateDC("DISPLAY");
    GetDIBits(display, bitmap, 0, uint32_t(std::abs(info.bmiHeader.biHeight)), bits.data(), &info, DIB_RGB_COLORS);
    DeleteDC(display);
    return bits;
}

// The 8-bit section a blit from the bitmap gives, as the movie writer makes it.
std::vector<uint8_t> BlittedIntoSection(HBITMAP bitmap, int32_t width, int32_t height,
                                        const std::vector<RGBQUAD>& table) {
    BITMAPINFO info = FormatOf(width, height, 8, table);
    void* bits = nullptr;
    const HDC sectionDC = CreateCompatibleDC(HDC{}), sourceDC = CreateCompatibleDC(HDC{});
    const HBITMAP section = CreateDIBSection(sectionDC, &info, DIB_RGB_COLORS, &bits);
    const HGDIOBJ oldSection = SelectObject(sectionDC, section), oldSource = SelectObject(sourceDC, bitmap);
    BitBlt(sectionDC, 0, 0, width, height, sourceDC, 0, 0, SRCCOPY);
    const uint8_t* bytes = static_cast<const uint8_t*>(bits);
    std::vector<uint8_t> copy(bytes, bytes + size_t((width + 3) & ~3) * size_t(height));
    SelectObject(sourceDC, oldSource);
    SelectObject(sectionDC, oldSection);
    DeleteObject(section);
    DeleteDC(sectionDC);
    DeleteDC(sourceDC);
    return copy;
}

// Fills `area` of the bitmap with red through a DC, as drawing on a frame does.
void PaintRed(HBITMAP bitmap, const RECT& area) {
    const HDC dc = CreateCompatibleDC(HDC{});
    const HGDIOBJ old = SelectObject(dc, bitmap);
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    EXPECT_TRUE(FillRect(dc, &area, red));
    SelectObject(dc, old);
    DeleteObject(red);
    DeleteDC(dc);
}

struct Loaded {
    HBITMAP fromFile, fromMemory;
};

Loaded LoadBothWays(const BmpLayout& layout, std::mt19937& random) {
    const std::vector<uint8_t> bytes = FileWithDirtyPadding(layout, random);
    const std::string path = TempDir("packed") + "/" + layout.name + ".bmp";
    SaveFile(path, bytes);
    return {LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE),
            LoadBitmapFromMemory(bytes.data(), bytes.size())};
}

TEST(PackedRows, EveryReadingAgreesWithTheDisplayForm) {
    std::mt19937 random(16);
    const std::vector<RGBQUAD> web = WebsafeTable();
    for (int width : {1, 2, 3, 4, 5, 33}) {
        for (bool topDown : {false, true}) {
            const BmpLayout layout{.name = "w" + std::to_string(width) + (topDown ? "t" : "b"), .topDown = topDown,
                                   .width = width, .height = 4};
            SCOPED_TRACE(layout.name);
            const Loaded loaded = LoadBothWays(layout, random);
            ASSERT_TRUE(loaded.fromFile);
            ASSERT_TRUE(loaded.fromMemory);
            BITMAP a{}, b{};
            GetObject(loaded.fromFile, sizeof a, &a);
            GetObject(loaded.fromMemory, sizeof b, &b);
            EXPECT_EQ(a.bmBitsPixel, 32);
            EXPECT_EQ(a.bmWidthBytes, b.bmWidthBytes);

            for (const BITMAPINFO& format : {FormatOf(width, 4, 24), FormatOf(width, -4, 24), FormatOf(width + 2, 4, 24),
                                             FormatOf(width, 4, 8, web)})
                EXPECT_EQ(DIBitsOf(loaded.fromFile, format), DIBitsOf(loaded.fromMemory, format));
            EXPECT_EQ(BlittedIntoSection(loaded.fromFile, width, 4, web),
                      BlittedIntoSection(loaded.fromMemory, width, 4, web));
            EXPECT_EQ(PixelsOf(loaded.fromFile), PixelsOf(loaded.fromMemory));

            // Bottom-up rows are the frame layout itself: no copy needed.
            const BITMAPINFO frame = FormatOf(width, 4, 24);
            const void* inPlace = DIBitsInPlace(loaded.fromFile, &frame);
            EXPECT_EQ(inPlace != nullptr, !topDown);
            if (inPlace) {
                const std::vector<uint8_t> expected = DIBitsOf(loaded.fromMemory, frame);
                std::vector<uint8_t> zeroPadded = expected;  // GetDIBits leaves padding as it was
                const size_t stride = expected.size() / 4;
                for (size_t i = 0; i < zeroPadded.size(); ++i)
                    if (i % stride >= size_t(width) * 3) zeroPadded[i] = 0;
                const auto* rows = static_cast<const uint8_t*>(inPlace);
                EXPECT_EQ(std::vector<uint8_t>(rows, rows + expected.size()), zeroPadded);
            }
            EXPECT_EQ(DIBitsInPlace(loaded.fromMemory, &frame), nullptr);
            EXPECT_TRUE(DeleteObject(loaded.fromFile));
            EXPECT_TRUE(DeleteObject(loaded.fromMemory));
        }
    }
}

// A display-form copy of a decoded picture.
Picture BgrxCopyOf(const Picture& packed) {
    Picture copy = NewBgrxPicture(packed.width, packed.height);
    for (int32_t y = 0; y < packed.height; ++y) {
        const uint8_t* in = packed.Row(y);
        auto* out = reinterpret_cast<uint32_t*>(copy.Row(y));
        for (int32_t x = 0; x < packed.width; ++x) out[x] = Bgrx(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
    }
    return copy;
}

std::vector<uint8_t> BytesOf(const Picture& indexed) {
    const auto* bottom = indexed.Row(indexed.height - 1);
    return {bottom, bottom + size_t(-indexed.pitch) * size_t(indexed.height)};
}

// Loading threads map pictures onto a movie's palette while the writer may
// blit others: every thread must draw the very bytes the blit draws (the
// whole 256-entry table counts, zeros included), from bottom-up packed rows
// (mapped in their own memory), top-down ones and display rows alike, even
// while they answer a new table's blocks together.
TEST(PackedRows, PicturesMappedOnAnyThreadAreWhatTheBlitDraws) {
    std::mt19937 random(25);
    std::vector<RGBQUAD> fresh(200);  // a table no other test has met
    for (RGBQUAD& entry : fresh) entry = RGBQUAD{uint8_t(random()), uint8_t(random()), uint8_t(random()), 0};
    const std::vector<RGBQUAD> noBlack{{30, 40, 200, 0}, {200, 60, 30, 0}};
    const struct {
        const char* name;
        std::vector<RGBQUAD> table;
    } tables[] = {{"websafe", WebsafeTable()}, {"sixteen", SixteenColourTable()}, {"no black", noBlack},
                  {"fresh", fresh}};
    const std::string folder = TempDir("mapped");
    HBITMAP shown[2];  // each file as the display form holds it
    for (bool topDown : {false, true}) {
        const std::vector<uint8_t> bytes =
            FileWithDirtyPadding({.name = "mapped", .topDown = topDown, .width = 57, .height = 31}, random);
        SaveFile(folder + (topDown ? "/down.bmp" : "/up.bmp"), bytes);
        shown[topDown] = LoadBitmapFromMemory(bytes.data(), bytes.size());
    }
    for (const auto& [name, table] : tables) {
        SCOPED_TRACE(name);
        auto colours = std::make_shared<ColourTable>();
        std::copy(table.begin(), table.end(), colours->begin());
        Picture mapped[6];
        const uint8_t* ownMemory[6] = {};
        std::vector<std::thread> threads;
        for (int i = 0; i < 6; ++i) {
            threads.emplace_back([&, i] {
                mapped[i] = DecodeBmpFile(folder + (i % 3 == 1 ? "/down.bmp" : "/up.bmp"));
                if (i % 3 == 2) mapped[i] = BgrxCopyOf(mapped[i]);
                ownMemory[i] = mapped[i].store.get();
                MapOntoColours(mapped[i], colours);
            });
        }
        for (std::thread& thread : threads) thread.join();
        const std::vector<uint8_t> blitted[2] = {BlittedIntoSection(shown[0], 57, 31, table),
                                                 BlittedIntoSection(shown[1], 57, 31, table)};
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i % 3 == 0 ? "bottom-up" : i % 3 == 1 ? "top-down" : "display rows");
            ASSERT_TRUE(mapped[i]);
            EXPECT_EQ(mapped[i].colours, colours);
            EXPECT_EQ(mapped[i].store.get() == ownMemory[i], i % 3 == 0);
            EXPECT_TRUE(BytesOf(mapped[i]) == blitted[i % 3 == 1]);
        }
    }
    DeleteObject(shown[0]);
    DeleteObject(shown[1]);
}

TEST(PackedRows, DrawingIntoTheBitmapGivesItTheDisplayForm) {
    std::mt19937 random(3);
    const Loaded loaded = LoadBothWays({.name = "drawn", .width = 6, .height = 3}, random);
    const BITMAPINFO frame = FormatOf(6, 3, 24);
    ASSERT_NE(DIBitsInPlace(loaded.fromFile, &frame), nullptr);
    for (HBITMAP bitmap : {loaded.fromFile, loaded.fromMemory}) PaintRed(bitmap, RECT{0, 0, 2, 1});
    EXPECT_EQ(DIBitsInPlace(loaded.fromFile, &frame), nullptr);
    EXPECT_EQ(PixelsOf(loaded.fromFile), PixelsOf(loaded.fromMemory));
    EXPECT_EQ(PixelsOf(loaded.fromFile)[1], Bgrx(255, 0, 0));
    DeleteObject(loaded.fromFile);
    DeleteObject(loaded.fromMemory);
}

// A compressor that encodes later keeps a picture's rows: they stay as read
// when the bitmap is drawn into (which gives it new memory) or deleted.
// Bitmaps whose memory changes in place offer no share.
TEST(PackedRows, KeptRowsOutliveDrawingAndDeletion) {
    std::mt19937 random(5);
    const Loaded loaded = LoadBothWays({.name = "kept", .width = 5, .height = 3}, random);
    const BITMAPINFO frame = FormatOf(5, 3, 24);
    const auto* rows = static_cast<const uint8_t*>(DIBitsInPlace(loaded.fromFile, &frame));
    ASSERT_NE(rows, nullptr);
    const std::vector<uint8_t> asRead(rows, rows + 16 * 3);
    const std::shared_ptr<const void> kept = KeepPackedRows(loaded.fromFile);
    ASSERT_NE(kept, nullptr);

    PaintRed(loaded.fromFile, RECT{0, 0, 5, 3});
    EXPECT_TRUE(DeleteObject(loaded.fromFile));
    // New memory for the same size must not come from the kept block.
    const Loaded again = LoadBothWays({.name = "again", .width = 5, .height = 3}, random);
    EXPECT_EQ(std::vector<uint8_t>(rows, rows + asRead.size()), asRead);

    EXPECT_EQ(KeepPackedRows(loaded.fromMemory), nullptr) << "display-format bitmap";
    EXPECT_EQ(KeepPackedRows(HBITMAP{}), nullptr) << "no bitmap";
    DeleteObject(loaded.fromMemory);
    DeleteObject(again.fromFile);
    DeleteObject(again.fromMemory);
}

TEST(PackedRows, DecodeSaysWhyAFileIsRefused) {
    const std::string dir = TempDir("why");
    LoadFailure why = LoadFailure::kNone;
    EXPECT_FALSE(DecodeBmpFile(dir + "/missing.bmp", &why));
    EXPECT_EQ(why, LoadFailure::kCannotOpen);
    SaveFile(dir + "/text.bmp", {'h', 'e', 'l', 'l', 'o'});
    EXPECT_FALSE(DecodeBmpFile(dir + "/text.bmp", &why));
    EXPECT_EQ(why, LoadFailure::kNotAPicture);
    EXPECT_FALSE(DecodeBmpFile(dir, &why));
    EXPECT_EQ(why, LoadFailure::kCannotOpen);
}

}  // namespace
}  // namespace sw::gdi::test
