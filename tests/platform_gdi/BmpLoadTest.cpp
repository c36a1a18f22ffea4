/*
 * Checks the BMP loader against ImageMagick and against files damaged on purpose. The tests write
 * BMP files of many layouts with WriteBmp and WriteRle, load them and compare size and pixels with
 * what the convert program reads. Broken files must give no bitmap and the expected LoadFailure,
 * both from the decoder and from ReadBmpSize, which works from the headers. The remaining tests
 * cover lenient cases, such as a short colour table, and the arguments LoadImage accepts. The
 * comparisons need ImageMagick at /usr/bin/convert.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>

#include "BmpWriter.h"
#include "Command.h"
#include "GdiTestSupport.h"
#include "platform/gdi/BmpSize.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Picture.h"

namespace sw::gdi::test {
namespace {

// ImageMagick's reading of a file as BGRX words, top row first.
std::vector<uint32_t> DecodeWithImageMagick(const std::string& path, size_t pixels) {
    // Asks for bare red, green and blue bytes with no header, three per pixel. Error text is
    // dropped so that the output holds pixels alone.
    const std::string rgb =
        sw::testing::RunCommand("/usr/bin/convert '" + path + "' -alpha off -depth 8 rgb:- 2>/dev/null").out;
    // A failed conversion or a picture of another size gives a different byte count. The empty
    // result lets the caller report it instead of comparing the wrong pixels.
    if (rgb.size() != pixels * 3) return {};
    std::vector<uint32_t> out(pixels);
    for (size_t i = 0; i < pixels; ++i) out[i] = Bgrx(uint8_t(rgb[3 * i]), uint8_t(rgb[3 * i + 1]), uint8_t(rgb[3 * i + 2]));
    return out;
}

// A failed ASSERT leaves this helper but not the test that called it, so a loop over files goes on
// to the next one.
void ExpectSameAsImageMagick(const std::string& path, int width, int height) {
    const HBITMAP bitmap = LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    ASSERT_TRUE(bitmap) << path;
    BITMAP info;
    ASSERT_EQ(GetObject(bitmap, sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmWidth, width);
    EXPECT_EQ(info.bmHeight, height);
    const std::vector<uint32_t> ours = PixelsOf(bitmap);
    const std::vector<uint32_t> theirs = DecodeWithImageMagick(path, size_t(width) * size_t(height));
    ASSERT_FALSE(theirs.empty()) << "ImageMagick could not read " << path;
    // Stops at the first difference, as one decoding mistake tends to spoil many pixels. The
    // message turns the index into column and row: at width 7, index 9 is pixel 2,1.
    for (size_t i = 0; i < ours.size(); ++i)
        ASSERT_EQ(ours[i], theirs[i]) << path << " pixel " << i % size_t(width) << "," << i / size_t(width);
    EXPECT_TRUE(DeleteObject(bitmap));
}

std::vector<BmpLayout> Variants() {
    std::vector<BmpLayout> v;
    auto add = [&](BmpLayout s) { v.push_back(s); };
    // The 12-byte header is the oldest form; its colour table has three bytes an entry instead of
    // four.
    for (int bpp : {1, 4, 8, 24}) add({.name = "core" + std::to_string(bpp), .headerSize = 12, .bitsPerPixel = bpp});
    for (int bpp : {1, 4, 8, 16, 24, 32}) add({.name = "info" + std::to_string(bpp), .bitsPerPixel = bpp});
    // These tables hold fewer colours than the depth allows, so the pixels start sooner than a
    // full table would put them.
    add({.name = "mono_two_colours", .bitsPerPixel = 1, .colours = 2});
    add({.name = "short_table4", .bitsPerPixel = 4, .colours = 5});
    add({.name = "short_table8", .bitsPerPixel = 8, .colours = 20});
    // Rows normally run from the bottom up. A top-down file marks itself with a negative height
    // and stores its first row first.
    add({.name = "topdown8", .bitsPerPixel = 8, .topDown = true});
    add({.name = "topdown24", .bitsPerPixel = 24, .topDown = true});
    add({.name = "topdown16", .bitsPerPixel = 16, .topDown = true});
    // Compression 3 means the masks say which bits hold red, green and blue. 0x07E0 has six bits
    // where 0x03E0 has five, so green must be scaled to eight bits by its own mask's width.
    add({.name = "fields565", .bitsPerPixel = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}});
    add({.name = "fields555", .bitsPerPixel = 16, .compression = 3, .masks = {0x7C00, 0x03E0, 0x001F}});
    add({.name = "fields32", .bitsPerPixel = 32, .compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF}});
    // Red and blue trade places here, so a decoder that ignored the masks would show it.
    add({.name = "fields32_swapped", .bitsPerPixel = 32, .compression = 3, .masks = {0xFF, 0xFF00, 0xFF0000}});
    // Blue sits in the top byte and the lowest byte is unused, so the shifts must be unsigned and
    // reach bit 31.
    add({.name = "fields32_high", .bitsPerPixel = 32, .compression = 3, .masks = {0xFF00, 0xFF0000, 0xFF000000}});
    add({.name = "v4_565", .headerSize = 108, .bitsPerPixel = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}});
    add({.name = "v4_24", .headerSize = 108, .bitsPerPixel = 24});
    add({.name = "v5_8", .headerSize = 124, .bitsPerPixel = 8});
    add({.name = "v5_24", .headerSize = 124, .bitsPerPixel = 24});
    add({.name = "v5_fields32", .headerSize = 124, .bitsPerPixel = 32, .compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF}});
    // Rows are padded to a multiple of four bytes: 33 pixels take 99 bytes and one of padding.
    add({.name = "wide24", .bitsPerPixel = 24, .width = 33, .height = 3});
    // The smallest picture: half a byte of pixel data in a four-byte row.
    add({.name = "one_pixel4", .bitsPerPixel = 4, .width = 1, .height = 1});
    return v;
}

TEST(BmpLoad, EveryVariantMatchesImageMagick) {
    const std::string dir = TempDir("variants");
    // The fixed seed gives the same number sequence in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const BmpLayout& layout : Variants()) {
        const std::string path = dir + "/" + layout.name + ".bmp";
        SaveFile(path, WriteBmp(layout, random));
        ExpectSameAsImageMagick(path, layout.width, layout.height);
    }
}

// The codes come in pairs. A count and a value make a run; after a zero, 0 ends the row, 1 ends
// the picture, 2 moves right and up by the next two bytes, and a larger number announces that many
// literal pixels, padded to an even byte count.
struct RleCase {
    const char* name;
    int bitsPerPixel;
    std::vector<uint8_t> codes;
};

TEST(BmpLoad, RunLengthFilesMatchImageMagick) {
    // In rle8_delta, two pixels bring the column to 2 and the move 3,1 leads to column 5 of row 1,
    // where a run of two ends exactly at width 7. After the row end, the move 1,2 leads to column
    // 1 of row 4, the last row. In the 4-bit cases a run alternates the two halves of its byte: 5,
    // 0x12 gives 1 2 1 2 1.
    const std::vector<RleCase> cases = {
        {"rle8_runs_absolute_eol", 8, {3, 1, 2, 2, 0, 0, 0, 3, 5, 6, 7, 0, 2, 4, 0, 0, 7, 9, 0, 0, 7, 3, 0, 0, 7, 8, 0, 1}},
        {"rle8_delta", 8, {2, 1, 0, 2, 3, 1, 2, 9, 0, 0, 0, 2, 1, 2, 1, 5, 0, 1}},
        {"rle8_early_end_of_bitmap", 8, {3, 1, 0, 0, 1, 9, 0, 1}},
        {"rle8_data_ends_without_marker", 8, {7, 2, 0, 0, 4, 3}},
        {"rle4_runs_absolute", 4, {5, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 0, 0, 2, 1, 1, 2, 0xAB, 0, 1}},
        {"rle4_delta_and_odd_absolute", 4, {0, 2, 2, 0, 3, 0x9A, 0, 0, 0, 3, 0xCD, 0xE0, 0, 0, 7, 0x11, 0, 1}},
    };
    const std::string dir = TempDir("rle");
    std::mt19937 random(11);
    for (const RleCase& c : cases) {
        const std::string path = dir + "/" + c.name + ".bmp";
        SaveFile(path, WriteRle(c.bitsPerPixel, 7, 5, c.codes, random));
        // Pixels that the codes skip are compared too, so they must get the same colour as in
        // ImageMagick.
        ExpectSameAsImageMagick(path, 7, 5);
    }
}

TEST(BmpLoad, LargePhotoMatchesImageMagick) {
    const std::string dir = TempDir("photo");
    const std::string path = dir + "/photo.bmp";
    // The BMP3 prefix asks for the plain version 3 header. At 301 pixels a row takes 903 bytes, so
    // it ends with one byte of padding.
    ASSERT_EQ(std::system(("/usr/bin/convert -size 301x97 plasma:fractal -type TrueColor BMP3:'" + path + "'").c_str()), 0);
    ExpectSameAsImageMagick(path, 301, 97);
}

// Overwrites a little-endian field in a copy, leaving the caller's bytes alone: 60000, or 0xEA60,
// is written as 60 EA 00 00. An offset past the end throws, so a mistaken case can't go unnoticed.
std::vector<uint8_t> Mangled(std::vector<uint8_t> bytes, size_t offset, uint32_t value, int width = 4) {
    for (int i = 0; i < width; ++i) bytes.at(offset + size_t(i)) = uint8_t(value >> (8 * i));
    return bytes;
}

// Each refusal says why, so the user can be told what is wrong with the file.
TEST(BmpLoad, BrokenFilesGiveNullAndTheReason) {
    std::mt19937 random(3);
    const std::vector<uint8_t> good24 = WriteBmp({.name = "a", .bitsPerPixel = 24}, random);
    const std::vector<uint8_t> good8 = WriteBmp({.name = "b", .bitsPerPixel = 8}, random);
    const std::vector<uint8_t> rle = WriteRle(8, 7, 5, {7, 1, 0, 1}, random);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        LoadFailure reason;
    };
    // The offsets are those of the standard headers: 10 pixel offset, 14 header size, 18 width, 22
    // height, 28 depth, 30 compression. The two caps are separate: 2000000 by 5 is 10 million
    // pixels, fewer than the 25 million of the last case, yet its side is too long. Those 25
    // million pass both caps and are refused because four bytes of codes can't fill them. The most
    // negative height has no positive counterpart in 32 bits.
    const std::vector<Case> cases = {
        {"empty", {}, LoadFailure::kEmpty},
        {"signature only", {'B', 'M'}, LoadFailure::kCutShort},
        {"wrong signature", Mangled(good24, 0, 'X', 1), LoadFailure::kNotAPicture},
        {"header cut short", std::vector<uint8_t>(good24.begin(), good24.begin() + 30), LoadFailure::kCutShort},
        {"pixels cut short", std::vector<uint8_t>(good24.begin(), good24.end() - 8), LoadFailure::kCutShort},
        {"colour table cut off", std::vector<uint8_t>(good8.begin(), good8.begin() + 54), LoadFailure::kCutShort},
        {"unknown header size", Mangled(good24, 14, 64), LoadFailure::kUnsupportedForm},
        {"zero width", Mangled(good24, 18, 0), LoadFailure::kDamaged},
        {"negative width", Mangled(good24, 18, uint32_t(-7)), LoadFailure::kDamaged},
        {"zero height", Mangled(good24, 22, 0), LoadFailure::kDamaged},
        {"most negative height", Mangled(good24, 22, 0x80000000u), LoadFailure::kDamaged},
        {"width lies far past the data", Mangled(good24, 18, 60000), LoadFailure::kCutShort},
        {"height lies far past the data", Mangled(good24, 22, 60000), LoadFailure::kCutShort},
        {"odd depth", Mangled(good24, 28, 7, 2), LoadFailure::kUnsupportedForm},
        {"rle with 24 bits", Mangled(good24, 30, 1), LoadFailure::kUnsupportedForm},
        {"unknown compression", Mangled(good24, 30, 9), LoadFailure::kUnsupportedForm},
        {"pixel offset past the end", Mangled(good24, 10, 100000), LoadFailure::kCutShort},
        {"pixel offset inside the headers", Mangled(good24, 10, 20), LoadFailure::kDamaged},
        {"top-down run-length", Mangled(rle, 22, uint32_t(-5)), LoadFailure::kDamaged},
        {"run-length over the pixel cap", Mangled(Mangled(rle, 18, 20000), 22, 20000), LoadFailure::kTooLarge},
        {"side over the cap", Mangled(rle, 18, 2000000), LoadFailure::kTooLarge},
        {"run-length picture far larger than its codes", Mangled(Mangled(rle, 18, 5000), 22, 5000), LoadFailure::kDamaged},
    };
    const std::string dir = TempDir("broken");
    for (const Case& c : cases) {
        LoadFailure why = LoadFailure::kNone;
        const HBITMAP bitmap = LoadBitmapFromMemory(c.bytes.data(), c.bytes.size(), &why);
        EXPECT_FALSE(bitmap) << c.name;
        EXPECT_EQ(why, c.reason) << c.name << ": " << LoadFailureText(why);
        DeleteObject(bitmap);
        // A folder scan reads only the headers and the file's length, and
        // refuses each file as the decoder does.
        SaveFile(dir + "/f.bmp", c.bytes);
        // Reset, so that the decoder's reason can't stand in for one that ReadBmpSize failed to
        // set.
        why = LoadFailure::kNone;
        EXPECT_FALSE(ReadBmpSize(dir + "/f.bmp", &why)) << c.name;
        EXPECT_EQ(why, c.reason) << c.name << " (headers only): " << LoadFailureText(why);
    }
}

// The size from the headers alone is the size the decoder gives, for every
// form and for files far longer than the part of them read.
TEST(BmpLoad, TheHeadersAloneGiveTheDecodedSize) {
    const std::string dir = TempDir("size");
    std::mt19937 random(4);
    const BmpLayout layouts[] = {
        {.name = "core", .headerSize = 12, .bitsPerPixel = 8},
        {.name = "v5", .headerSize = 124, .bitsPerPixel = 32},
        {.name = "top-down", .bitsPerPixel = 24, .topDown = true},
        {.name = "large", .bitsPerPixel = 24, .width = 1920, .height = 1080},
        {.name = "short table", .bitsPerPixel = 4, .colours = 3, .width = 33, .height = 2},
    };
    for (const BmpLayout& layout : layouts) {
        const std::string path = dir + "/" + layout.name + ".bmp";
        SaveFile(path, WriteBmp(layout, random));
        // Starts with a failure, so the check for kNone below proves that success writes the
        // reason too.
        LoadFailure why = LoadFailure::kOutOfMemory;
        const auto size = ReadBmpSize(path, &why);
        ASSERT_TRUE(size) << layout.name << ": " << LoadFailureText(why);
        EXPECT_EQ(why, LoadFailure::kNone);
        // The full decoder serves as the reference. For the large layout it reads over six million
        // bytes of pixels, which the size alone doesn't need.
        const Picture picture = DecodeBmpFile(path);
        EXPECT_EQ(size->width, picture.width) << layout.name;
        EXPECT_EQ(size->height, picture.height) << layout.name;
    }
    LoadFailure why = LoadFailure::kNone;
    EXPECT_FALSE(ReadBmpSize(dir + "/missing.bmp", &why));
    EXPECT_EQ(why, LoadFailure::kCannotOpen);
}

// The missing bytes hold no pixels, so the file is still complete. The broken file cut by 8 bytes
// is different: padding is at most 3 bytes, so it loses pixels as well.
TEST(BmpLoad, LastRowWithoutPaddingStillLoads) {
    std::mt19937 random(5);
    std::vector<uint8_t> bytes = WriteBmp({.name = "c", .bitsPerPixel = 24, .width = 7, .height = 2}, random);
    bytes.resize(bytes.size() - 3);  // 21 pixel bytes + 3 padding in the last row
    const HBITMAP bitmap = LoadBitmapFromMemory(bytes.data(), bytes.size());
    EXPECT_TRUE(bitmap);
    DeleteObject(bitmap);
}

TEST(BmpLoad, ZeroPixelOffsetMeansRightAfterTheColourTable) {
    std::mt19937 random(6);
    const std::vector<uint8_t> bytes = WriteBmp({.name = "d", .bitsPerPixel = 4, .colours = 3}, random);
    const HBITMAP expected = LoadBitmapFromMemory(bytes.data(), bytes.size());
    // With a zero offset the loader has to work out the start itself: 14 + 40 header bytes and 3
    // entries of 4 give 66. Counting a full table of 16 entries would give 118 and shift the
    // picture.
    const std::vector<uint8_t> zero = Mangled(bytes, 10, 0);
    const HBITMAP actual = LoadBitmapFromMemory(zero.data(), zero.size());
    ASSERT_TRUE(expected && actual);
    EXPECT_EQ(PixelsOf(actual), PixelsOf(expected));
    DeleteObject(expected);
    DeleteObject(actual);
}

// Indices past a short colour table take its last entry rather than reading
// past the table.
TEST(BmpLoad, IndicesPastAShortTableTakeItsLastEntry) {
    std::mt19937 random(7);
    std::vector<uint8_t> bytes = WriteBmp({.name = "e", .bitsPerPixel = 8, .colours = 3, .width = 4, .height = 1}, random);
    // The low two bytes of the pixel offset are enough for a file with so short a table.
    const size_t pixels = size_t(bytes[10]) | size_t(bytes[11]) << 8;
    // 200 lies past the three entries and must act as 2. Four one-byte pixels fill the row with no
    // padding, so the copy replaces the whole picture.
    const uint8_t indices[4] = {200, 0, 1, 2};
    std::copy(indices, indices + 4, bytes.begin() + std::ptrdiff_t(pixels));
    // Reads the expected colour from the file's own table, whose entries store blue, green, red
    // and an unused byte.
    auto entry = [&](size_t i) {
        const uint8_t* e = bytes.data() + 14 + 40 + 4 * i;
        return Bgrx(e[2], e[1], e[0]);
    };
    const HBITMAP bitmap = LoadBitmapFromMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(PixelsOf(bitmap), (std::vector<uint32_t>{entry(2), entry(0), entry(1), entry(2)}));
    DeleteObject(bitmap);
}

TEST(BmpLoad, LoadImageRefusesOtherFormsAndMissingFiles) {
    const std::string dir = TempDir("forms");
    std::mt19937 random(9);
    const std::string path = dir + "/a.bmp";
    SaveFile(path, WriteBmp({.name = "a", .bitsPerPixel = 24}, random));
    EXPECT_FALSE(LoadImage(nullptr, dir + "/missing.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    // A directory is a path that exists but isn't a file, and is refused as well.
    EXPECT_FALSE(LoadImage(nullptr, dir, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    // A requested size other than 0 is refused rather than answered with an unscaled picture.
    EXPECT_FALSE(LoadImage(nullptr, path, IMAGE_BITMAP, 3, 3, LR_LOADFROMFILE));
    EXPECT_FALSE(LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, 0));
    // The same path loads with the right arguments, so the two refusals before it come from the
    // arguments and not from the file.
    const HBITMAP bitmap = LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    EXPECT_TRUE(bitmap);
    DeleteObject(bitmap);
}

TEST(BmpLoad, AFileThatDoesNotLoadSaysWhy) {
    const std::string dir = TempDir("why");
    std::mt19937 random(10);
    SaveFile(dir + "/good.bmp", WriteBmp({.name = "g", .bitsPerPixel = 24}, random));
    SaveFile(dir + "/empty.bmp", {});
    // Five bytes are too few for the headers, but the wrong signature decides first. A file of
    // just "BM" counts as cut short instead.
    SaveFile(dir + "/text.bmp", {'h', 'e', 'l', 'l', 'o'});
    const struct {
        const char* name;
        LoadFailure reason;
    } cases[] = {
        {"good.bmp", LoadFailure::kNone},     {"missing.bmp", LoadFailure::kCannotOpen},
        {"", LoadFailure::kCannotOpen},       {"empty.bmp", LoadFailure::kEmpty},
        {"text.bmp", LoadFailure::kNotAPicture},
    };
    for (const auto& c : cases) {
        // No case expects this value, so a path through the decoder that forgets to set the reason
        // fails the test.
        LoadFailure why = LoadFailure::kOutOfMemory;
        EXPECT_EQ(bool(DecodeBmpFile(dir + "/" + c.name, &why)), c.reason == LoadFailure::kNone) << c.name;
        EXPECT_EQ(why, c.reason) << c.name << ": " << LoadFailureText(why);
    }
}

}  // namespace
}  // namespace sw::gdi::test
