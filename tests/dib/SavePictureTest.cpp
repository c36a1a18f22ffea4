/*
 * Checks the bitmap file that SavePicture writes and how its failures are reported. Saved files
 * are compared byte by byte with the expected layout and decoded by ImageMagick as a second
 * opinion. A file that can't be opened raises an error, whereas a failed write or an empty section
 * only returns false. Test files live in a temporary folder made before each test and deleted
 * after it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "Command.h"
#include "TempFolder.h"
#include "dib/cDIBSection256.h"
#include "platform/runtime/Error.h"

namespace {

using sw::gdi::RGB;

class SavePicture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = sw::testing::MakeTempDirectory("dib");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string File(const std::string& name) const { return (dir_ / name).string(); }

    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // What an independent reader makes of the file: its output on stdout.
    static std::string Run(const std::string& command) { return sw::testing::RunCommand(command).out; }

    std::filesystem::path dir_;
};

// memcpy allows offsets that are not aligned, such as 2. The value comes out right only on a
// little-endian machine, the byte order of BMP files, and at + 4 must not pass the end.
uint32_t U32(const std::string& bytes, size_t at) {
    uint32_t value;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

uint16_t U16(const std::string& bytes, size_t at) {
    uint16_t value;
    std::memcpy(&value, bytes.data() + at, 2);
    return value;
}

TEST_F(SavePicture, WritesTheEightBitLayoutWithTheCurrentTable) {
    sw::cDIBSection256 dib;
    ASSERT_TRUE(dib.Create(5, 3));
    dib.SetColor(1, RGB(10, 20, 30));
    // Three rows of 8 bytes are filled, padding included, since the file stores its rows padded
    // the same way.
    for (int i = 0; i < 24; ++i) dib.DIBSectionBitsPtr()[i] = static_cast<uint8_t>(i);
    ASSERT_TRUE(dib.SavePicture(File("small.bmp")));

    const std::string bytes = ReadBytes(File("small.bmp"));
    // 14 bytes of file header, 40 of info header and 256 * 4 of colour table put the pixels at
    // 1078. The size must hold before the fixed offsets below are read.
    ASSERT_EQ(bytes.size(), 1078u + 24u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(U32(bytes, 2), 1102u);
    EXPECT_EQ(U32(bytes, 6), 0u);
    EXPECT_EQ(U32(bytes, 10), 1078u);
    EXPECT_EQ(U32(bytes, 14), 40u);
    EXPECT_EQ(U32(bytes, 18), 5u);
    EXPECT_EQ(U32(bytes, 22), 3u);
    EXPECT_EQ(U16(bytes, 26), 1u);
    EXPECT_EQ(U16(bytes, 28), 8u);
    EXPECT_EQ(U32(bytes, 30), 0u);
    EXPECT_EQ(U32(bytes, 34), 24u);
    EXPECT_EQ(U32(bytes, 46), 0u) << "biClrUsed 0: all 256 colours";
    // Table entries start at byte 54 and run blue, green, red, zero. The explicit length keeps the
    // zero byte in the string.
    EXPECT_EQ(bytes.substr(54 + 4, 4), std::string("\x1e\x14\x0a\x00", 4)) << "entry 1 as set";
    EXPECT_EQ(bytes.substr(54 + 4 * 200, 4), std::string("\xc8\xc8\xc8\x00", 4)) << "grey ramp";
    for (int i = 0; i < 24; ++i) EXPECT_EQ(static_cast<uint8_t>(bytes[1078 + i]), i);
}

TEST_F(SavePicture, ImageMagickReadsBackEveryPixel) {
    constexpr int32_t kWidth = 13, kHeight = 7;
    sw::cDIBSection256 dib;
    ASSERT_TRUE(dib.Create(kWidth, kHeight));
    std::mt19937 random(11);
    for (int i = 0; i < 256; ++i)
        dib.SetColor(i, random() & 0xFFFFFF);
    for (int32_t i = 0; i < dib.BytesPerScanLine() * kHeight; ++i)
        dib.DIBSectionBitsPtr()[i] = static_cast<uint8_t>(random());
    const std::string path = File("picture.bmp");
    ASSERT_TRUE(dib.SavePicture(path));

    // BMP3 is ImageMagick's name for the Windows bitmap with the 40-byte header.
    EXPECT_EQ(Run("/usr/bin/identify -format '%m %w %h' '" + path + "'"), "BMP3 13 7");
    const std::string rgb = Run("/usr/bin/convert '" + path + "' -depth 8 rgb:-");
    ASSERT_EQ(rgb.size(), static_cast<size_t>(3 * kWidth * kHeight));
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            // ImageMagick gives rows from the top, three bytes a pixel, while the section's bottom
            // row comes first, so the row is flipped.
            const uint8_t index = dib.DIBSectionBitsPtr()[(kHeight - 1 - y) * dib.BytesPerScanLine() + x];
            const auto colour = static_cast<uint32_t>(dib.Color(index));
            const size_t at = 3 * static_cast<size_t>(y * kWidth + x);
            const uint32_t read = static_cast<uint8_t>(rgb[at]) | static_cast<uint8_t>(rgb[at + 1]) << 8 |
                                  static_cast<uint32_t>(static_cast<uint8_t>(rgb[at + 2])) << 16;
            ASSERT_EQ(read, colour) << "pixel " << x << ", " << y;
        }
    }
}

TEST_F(SavePicture, MissingFolderRaisesSeventeenWithTheSystemsText) {
    sw::cDIBSection256 dib;
    ASSERT_TRUE(dib.Create(2, 2));
    try {
        // The parent folder doesn't exist, so opening fails with ENOENT, and the call must not
        // create the folder.
        dib.SavePicture(File("missing/picture.bmp"));
        FAIL() << "no error";
    } catch (const sw::Error& e) {
        EXPECT_EQ(e.Number(), 17);
        EXPECT_EQ(e.Source(), "stillweave.cDIBSection256");
        EXPECT_EQ(e.Description(), std::strerror(ENOENT));
    }
    EXPECT_FALSE(std::filesystem::exists(File("missing")));
}

TEST_F(SavePicture, FailedWriteReturnsFalseWithoutRaising) {
    // /dev/full opens like any file and refuses every write with "disk full".
    if (!std::filesystem::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    sw::cDIBSection256 dib;
    ASSERT_TRUE(dib.Create(2, 2));
    // The file would be 1086 bytes, little enough that a buffered writer may meet the error only
    // when it flushes or closes.
    EXPECT_FALSE(dib.SavePicture("/dev/full"));
}

TEST_F(SavePicture, EmptyObjectHasNoPixelsToWrite) {
    sw::cDIBSection256 empty;
    EXPECT_FALSE(empty.SavePicture(File("empty.bmp")));
}

TEST_F(SavePicture, ReplacesALongerFile) {
    std::ofstream(File("old.bmp"), std::ios::binary) << std::string(5000, 'x');
    sw::cDIBSection256 dib;
    ASSERT_TRUE(dib.Create(1, 1));
    ASSERT_TRUE(dib.SavePicture(File("old.bmp")));
    // One pixel padded to four bytes gives 1078 + 4 = 1082; a file overwritten without being cut
    // short would keep its 5000.
    EXPECT_EQ(ReadBytes(File("old.bmp")).size(), 1082u);
}

}  // namespace
