/*
 * Round-trips palettes through the binary block format: a 4-byte count followed by 4-byte entries
 * stored blue, green, red, reserved. Tests either save a palette and inspect the raw bytes, or
 * build bytes with Block and load them. Load takes the position by reference and moves it past a
 * block it has read, so blocks in one file can be read in turn. Failure is reported by a false
 * return, and the checks after it pin down what palette and position then hold.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "TempFolder.h"
#include "palette/cPalette.h"

namespace {

// A block as bytes: the little-endian count, then 4-byte entries whose
// bytes are (i, i + 1, i + 2, i + 3) for entry i.
std::string Block(int32_t count, int32_t entriesWritten) {
    std::string bytes(4, '\0');
    // Copies the count in the host's own byte order, so the little-endian layout relies on a
    // little-endian machine.
    std::memcpy(bytes.data(), &count, 4);
    for (int32_t i = 0; i < entriesWritten; ++i)
        for (int k = 0; k < 4; ++k) bytes += static_cast<char>(i + k);
    return bytes;
}

TEST(PaletteBlock, SaveAtAnOffsetReadsBackThere) {
    sw::testing::TempFolder dir;
    sw::cPalette saved;
    saved.CreateWebSafe();
    // The file is reused, so the zero check also covers old content: after offset 1, byte 2 holds
    // the 1 of the count 256, and it must be gone when offset 3 is saved.
    for (int32_t offset : {0, 1, 3, 1000}) {
        SCOPED_TRACE(offset);
        ASSERT_TRUE(saved.Save(dir.File("b.bin"), offset));
        const std::string bytes = dir.ReadBytes("b.bin");
        ASSERT_EQ(bytes.size(), static_cast<size_t>(offset) + 4 + 1024);
        EXPECT_EQ(bytes.substr(0, static_cast<size_t>(offset)), std::string(static_cast<size_t>(offset), '\0'));
        // The length is passed because the literal holds NULs; 256 is 0, 1, 0, 0 in little-endian
        // order.
        EXPECT_EQ(bytes.substr(static_cast<size_t>(offset), 4), std::string("\0\1\0\0", 4));

        sw::cPalette loaded;
        int32_t position = offset;
        ASSERT_TRUE(loaded.Load(dir.File("b.bin"), position));
        EXPECT_EQ(position, offset + 4 + 1024);
        ASSERT_EQ(loaded.Count(), 256);
        for (int32_t i = 0; i < 256; ++i) {
            EXPECT_EQ(loaded.Red(i), saved.Red(i));
            EXPECT_EQ(loaded.Green(i), saved.Green(i));
            EXPECT_EQ(loaded.Blue(i), saved.Blue(i));
        }
    }
}

TEST(PaletteBlock, SuccessiveLoadsReadBlocksOneAfterAnother) {
    sw::testing::TempFolder dir;
    const std::string path = dir.Write("two.bin", Block(3, 3) + Block(2, 2));
    sw::cPalette palette;
    int32_t position = 0;
    ASSERT_TRUE(palette.Load(path, position));
    EXPECT_EQ(palette.Count(), 3);
    // 4 count bytes and 3 entries of 4 bytes make 16; the second block adds 4 + 8 and ends at 28,
    // the size of the file.
    EXPECT_EQ(position, 16);
    ASSERT_TRUE(palette.Load(path, position));
    EXPECT_EQ(palette.Count(), 2);
    EXPECT_EQ(palette.Blue(1), 1);
    EXPECT_EQ(palette.Green(1), 2);
    EXPECT_EQ(palette.Red(1), 3);
    EXPECT_EQ(position, 28);
    EXPECT_FALSE(palette.Load(path, position)) << "nothing past the end";
    EXPECT_EQ(position, 28);
    EXPECT_EQ(palette.Count(), 2);
}

TEST(PaletteBlock, ReservedByteIsKeptAndSavedAgain) {
    sw::testing::TempFolder dir;
    sw::cPalette palette;
    int32_t position = 0;
    ASSERT_TRUE(palette.Load(dir.Write("in.bin", Block(2, 2)), position));
    ASSERT_TRUE(palette.Save(dir.File("out.bin"), 0));
    // Comparing raw bytes covers the fourth byte of the entries (3 and 4 here), which Red, Green
    // and Blue do not return.
    EXPECT_EQ(dir.ReadBytes("out.bin"), Block(2, 2));
}

// Refused blocks leave the palette and the position as they were.
TEST(PaletteBlock, CountLimitsAndUnreadableBlocks) {
    struct Case {
        const char* what;
        std::string bytes;
        int32_t position;
        bool ok;
        // The mono palette loaded over has 2 entries, so 2 means it survived. Entries cut short
        // are the exception: the stated count of 5 has already been taken when the read fails, yet
        // the position stays.
        int32_t countAfter;
        // A negative start counts as 0, so -50 ends at 4 + 4 = 8 and not at -42.
        int32_t positionAfter;
    } cases[] = {
        {"count 4097 is the largest", Block(4097, 4097), 0, true, 4097, 4 + 4 * 4097},
        {"count 4098 is refused", Block(4098, 4098), 0, false, 2, 0},
        {"count 0 is refused", Block(0, 0), 0, false, 2, 0},
        {"negative count is refused", Block(-1, 1), 0, false, 2, 0},
        {"negative position reads from the start", Block(1, 1), -50, true, 1, 8},
        {"short count", std::string("\1\0", 2), 0, false, 2, 0},
        {"position past the end", Block(1, 1), 100, false, 2, 100},
        {"empty file", "", 0, false, 2, 0},
        {"entries cut short keep the count", Block(5, 2), 0, false, 5, 0},
    };
    sw::testing::TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sw::cPalette palette;
        palette.CreateMono();
        int32_t position = c.position;
        EXPECT_EQ(palette.Load(dir.Write("c.bin", c.bytes), position), c.ok);
        EXPECT_EQ(palette.Count(), c.countAfter);
        EXPECT_EQ(position, c.positionAfter);
    }
}

TEST(PaletteBlock, ShortBlockLeavesUnreadEntriesBlack) {
    sw::testing::TempFolder dir;
    sw::cPalette palette;
    palette.CreateWebSafe();
    int32_t position = 0;
    EXPECT_FALSE(palette.Load(dir.Write("s.bin", Block(4, 2)), position));
    ASSERT_EQ(palette.Count(), 4);
    EXPECT_EQ(palette.Red(1), 3);
    // The web-safe palette had colours at entries 2 and 3, so a zero sum shows they were reset and
    // not left over.
    for (int32_t i = 2; i < 4; ++i) EXPECT_EQ(palette.Red(i) + palette.Green(i) + palette.Blue(i), 0);
}

TEST(PaletteBlock, EmptyPaletteSavesCountZeroWhichLoadRefuses) {
    sw::testing::TempFolder dir;
    sw::cPalette empty;
    ASSERT_TRUE(empty.Save(dir.File("e.bin"), 0));
    EXPECT_EQ(dir.ReadBytes("e.bin"), std::string(4, '\0'));
    sw::cPalette palette;
    palette.CreateMono();
    int32_t position = 0;
    EXPECT_FALSE(palette.Load(dir.File("e.bin"), position));
    EXPECT_EQ(palette.Count(), 2);
}

TEST(PaletteBlock, MissingFilesAndFoldersFailWithoutRaising) {
    sw::testing::TempFolder dir;
    sw::cPalette palette;
    palette.CreateMono();
    int32_t position = 7;
    EXPECT_FALSE(palette.Load(dir.File("none.bin"), position));
    EXPECT_EQ(position, 7);
    EXPECT_EQ(palette.Count(), 2);
    EXPECT_FALSE(palette.Load(dir.File(""), position)) << "a directory";
    // Opening a pipe for reading normally waits for a writer, so a plain open in Load would hang
    // the test here.
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(palette.Load(dir.File("pipe"), position)) << "a pipe with no writer must not block";
    EXPECT_EQ(position, 7);
    EXPECT_FALSE(palette.Save(dir.File("none/x.bin"), 0));
}

TEST(PaletteBlock, SaveReplacesAnExistingFile) {
    sw::testing::TempFolder dir;
    dir.Write("r.bin", std::string(100, 'x'));
    sw::cPalette palette;
    palette.CreateMono();
    ASSERT_TRUE(palette.Save(dir.File("r.bin"), 0));
    // A count and two entries take 4 + 2 * 4 = 12 bytes; a longer file would mean some of the 100
    // old bytes remained.
    EXPECT_EQ(dir.ReadBytes("r.bin").size(), 12u);
}

}  // namespace
