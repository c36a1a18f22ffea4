/*
 * Checks how cPalette writes and reads palette text files, down to the bytes and the error
 * numbers. A save writes a header, a count and one line per colour; a load ignores the header and
 * the count and takes the lines that look like colours. Failures arrive as sw::Error with the
 * palette as source. The rules differ by direction: a failed save leaves both the palette and an
 * earlier file as they were, while a failed load has already emptied the palette. Each test works
 * in a temporary folder of its own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>

#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "PaletteColours.h"
#include "TempFolder.h"
#include "palette/cPalette.h"
#include "platform/runtime/Error.h"

namespace {


// CR LF stands between lines and not after the last one: 6 + 6 + 3 + 7 + 11 bytes make 33.
TEST(JascSave, MonoPaletteIsTheThirtyThreeByteFile) {
    sw::testing::TempFolder dir;
    sw::cPalette palette;
    palette.CreateMono();
    EXPECT_TRUE(palette.SaveToJASCFile(dir.File("mono.pal")));
    EXPECT_EQ(dir.ReadBytes("mono.pal"), "JASC\r\n0100\r\n2\r\n0 0 0\r\n255 255 255");
    EXPECT_EQ(dir.ReadBytes("mono.pal").size(), 33u);
}

TEST(JascSave, EmptyPaletteIsTheHeaderOnlyAndALongerFileIsReplaced) {
    sw::testing::TempFolder dir;
    // The earlier content is longer than the new file, so leftover bytes would show up in the
    // comparison.
    dir.Write("x.pal", std::string(500, 'z'));
    sw::cPalette palette;
    EXPECT_TRUE(palette.SaveToJASCFile(dir.File("x.pal")));
    EXPECT_EQ(dir.ReadBytes("x.pal"), "JASC\r\n0100\r\n0");
}

TEST(JascSave, UncreatableFileRaisesWithThePaletteSource) {
    sw::testing::TempFolder dir;
    sw::cPalette palette;
    palette.CreateMono();
    try {
        palette.SaveToJASCFile(dir.File("missing/x.pal"));
        FAIL() << "no error";
    } catch (const sw::Error& e) {
        EXPECT_EQ(e.Number(), 76);
        EXPECT_EQ(e.Source(), "stillweave.cPalette");
        EXPECT_EQ(e.Description(), "Path not found");
        // The description is the general text for the number; the path and the system's reason are
        // in the detail.
        EXPECT_EQ(e.Detail(), dir.File("missing/x.pal") + ": No such file or directory");
    }
    EXPECT_EQ(palette.Count(), 2);
}

// A save that fails part way (the file size limit stands in for a full
// disk) leaves the earlier file whole, and saving through a link replaces
// the link's target and keeps the link.
TEST(JascSave, AFailedSaveKeepsTheEarlierFileAndALinkStays) {
    sw::testing::TempFolder dir;
    sw::cPalette small, large;
    small.CreateMono();
    large.CreateHalfTone();
    ASSERT_TRUE(small.SaveToJASCFile(dir.File("kept.pal")));
    const std::string earlier = dir.ReadBytes("kept.pal");

    {
        // The limit holds only inside this scope, so the saves further down are not cut short.
        const sw::testing::FileSizeLimit limit(100);  // bytes: the 256-colour file is longer
        EXPECT_THROW(large.SaveToJASCFile(dir.File("kept.pal")), sw::Error);
    }
    EXPECT_EQ(dir.ReadBytes("kept.pal"), earlier);
    // File("") is the folder itself. One entry means just kept.pal is there, with no half-written
    // file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("")), {}), 1);  // no leftovers

    // The link's target is relative and is looked up from the folder the link is in.
    std::filesystem::create_symlink("kept.pal", dir.File("link.pal"));
    ASSERT_TRUE(large.SaveForPaletteEditors(dir.File("link.pal")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.pal")));
    // The 19 characters are 10 + 6 + 3: header line, version line and count. This save writes the
    // header JASC-PAL where SaveToJASCFile writes JASC.
    EXPECT_EQ(dir.ReadBytes("kept.pal").substr(0, 19), "JASC-PAL\r\n0100\r\n256");
}

TEST(JascRoundTrip, EveryStandardAndAnOddPaletteReadsBackTheSame) {
    sw::testing::TempFolder dir;
    sw::cPalette palettes[5];
    palettes[0].Create16Colour();
    palettes[1].CreateHalfTone();
    palettes[2].CreateWebSafe();
    palettes[3].CreateMono();
    // 700 colours go past 256 entries, and the casts wrap the values: entry 300 is (44, 52, 211).
    for (int i = 0; i < 700; ++i)
        palettes[4].Add(static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7), static_cast<uint8_t>(255 - i));
    for (const sw::cPalette& saved : palettes) {
        ASSERT_TRUE(saved.SaveToJASCFile(dir.File("p.pal")));
        sw::cPalette loaded;
        // A colour already in the palette must be gone after the load, which replaces and does not
        // append.
        loaded.Add(1, 1, 1);
        ASSERT_TRUE(loaded.LoadFromJASCFile(dir.File("p.pal")));
        EXPECT_EQ(ColoursOf(loaded), ColoursOf(saved));
    }
}

// Each line begins with its CR LF, so the text can be joined straight onto a header that has no
// line end. A count above 256 would give red values out of range.
std::string ColourLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "\r\n" + std::to_string(i) + " 1 2";
    return text;
}

struct LoadCase {
    const char* what;
    std::string text;
    int errorNumber;  // 0 when the load succeeds
    Colours colours;
};

// Each case: the file's bytes, the error (0 for none) and the colours the
// palette holds afterwards, whether or not the load raised.
TEST(JascLoad, ToleranceTable) {
    // A line counts as a colour when splitting at single blanks gives exactly three fields; other
    // lines, the header among them, are skipped. Two blanks in a row make an empty field, so "1  2
    // 3" has four. Halves round to even: 12.5 gives 12 and 13.5 gives 14. Error 6 is a number
    // outside 0 to 255 after rounding, and 13 a field that is no number. The colour is added as
    // black and filled from the left, so "4 256 6" leaves (4, 0, 0) and later lines are not read.
    const LoadCase cases[] = {
        {"standard file", "JASC\r\n0100\r\n2\r\n0 0 0\r\n255 255 255", 0, {{0, 0, 0}, {255, 255, 255}}},
        {"header is ignored, count line too", "JASC-PAL-LONGER\r\n0100\r\n99\r\n1 2 3", 0, {{1, 2, 3}}},
        {"no header at all", "4 5 6", 0, {{4, 5, 6}}},
        {"trailing CR LF gives an empty last line", "JASC\r\n0100\r\n1\r\n7 8 9\r\n", 0, {{7, 8, 9}}},
        {"blank at the end: four fields, skipped", "JASC\r\n0100\r\n1\r\n1 2 3 \r\n4 5 6", 0, {{4, 5, 6}}},
        {"two blanks between numbers: skipped", "JASC\r\n1  2 3\r\n4 5 6", 0, {{4, 5, 6}}},
        {"two fields and four fields skipped", "1 2\r\n1 2 3 4\r\n9 9 9", 0, {{9, 9, 9}}},
        {"LF-only file is one line", "JASC\n0100\n2\n0 0 0\n255 255 255", 0, {}},
        {"lone CR stays in its line", "1 2 3\r4 5 6", 0, {}},
        {"tab is no separator", "1\t2 3\r\n5 6 7", 0, {{5, 6, 7}}},
        {"halves round to even", "12.5 13.5 0.5\r\n254.5 1.51 2.49", 0, {{12, 14, 0}, {254, 2, 2}}},
        {"leading zeros, signs, bare point", "007 +8 -0\r\n.5 9. -0.4", 0, {{7, 8, 0}, {0, 9, 0}}},
        {"empty file", "", 0, {}},
        {"header only", "JASC\r\n0100\r\n0", 0, {}},
        {"256 is out of range", "1 2 3\r\n4 256 6\r\n7 8 9", 6, {{1, 2, 3}, {4, 0, 0}}},
        {"255.5 rounds up out of range", "255.5 0 0", 6, {{0, 0, 0}}},
        {"negative is out of range", "1 2 3\r\n4 5 -1", 6, {{1, 2, 3}, {4, 5, 0}}},
        {"huge number is out of range", "99999999999999999999999 0 0", 6, {{0, 0, 0}}},
        {"leading blank gives an empty field", "JASC\r\n 1 2", 13, {{0, 0, 0}}},
        {"word in a colour line", "1 2 3\r\nred green blue", 13, {{1, 2, 3}, {0, 0, 0}}},
        {"exponent is no number here", "1e2 0 0", 13, {{0, 0, 0}}},
        {"tab inside a field", "1 2\t 3", 13, {{1, 0, 0}}},
        {"hex is no number here", "1 0x10 3", 13, {{1, 0, 0}}},
        {"two points", "1 2 3.4.5", 13, {{1, 2, 0}}},
        {"sign alone", "1 - 3", 13, {{1, 0, 0}}},
    };
    sw::testing::TempFolder dir;
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.Write("case.pal", c.text);
        sw::cPalette palette;
        // Starts from a full palette, so the expected colours also prove that old entries are
        // dropped when the load raises.
        palette.CreateWebSafe();
        int errorNumber = 0;
        try {
            EXPECT_TRUE(palette.LoadFromJASCFile(path));
        } catch (const sw::Error& e) {
            errorNumber = e.Number();
            EXPECT_EQ(e.Source(), "stillweave.cPalette");
        }
        EXPECT_EQ(errorNumber, c.errorNumber);
        EXPECT_EQ(ColoursOf(palette), c.colours);
    }
}

TEST(JascLoad, LongHeaderAndTwoHundredFiftySixColours) {
    sw::testing::TempFolder dir;
    // The first line is longer than the usual header. With red equal to the line's index, Red(200)
    // shows that no line was lost or doubled on the way.
    const std::string path = dir.Write("big.pal", "JASC-PAL-LONGER\r\n0100\r\n256" + ColourLines(256));
    sw::cPalette palette;
    EXPECT_TRUE(palette.LoadFromJASCFile(path));
    ASSERT_EQ(palette.Count(), 256);
    EXPECT_EQ(palette.Red(200), 200);
    EXPECT_EQ(palette.Blue(255), 2);
}

TEST(JascLoad, MissingFileOrFolderRaisesAndEmptiesThePalette) {
    sw::testing::TempFolder dir;
    // A missing file in an existing folder and a missing folder have different numbers, 53 and 76.
    struct Case {
        std::string path;
        int number;
    } cases[] = {{dir.File("none.pal"), 53}, {dir.File("none/x.pal"), 76}};
    for (const Case& c : cases) {
        sw::cPalette palette;
        palette.Create16Colour();
        // Makes the platform palette first, so there is a handle to compare after the failed load.
        palette.CreatehPalette();
        const auto handle = palette.HPALETTE();
        try {
            palette.LoadFromJASCFile(c.path);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const sw::Error& e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(e.Source(), "stillweave.cPalette");
        }
        EXPECT_EQ(palette.Count(), 0);
        EXPECT_EQ(palette.HPALETTE(), handle) << "a load leaves the platform palette alone";
    }
}

// A pipe or a device has no size of its own: reading one could block or
// never end, so only ordinary files are read.
TEST(JascLoad, AnythingButAnOrdinaryFileIsRefusedWithoutReading) {
    sw::testing::TempFolder dir;
    // Nobody writes to this pipe, so a plain open for reading would wait for ever and hang the
    // test.
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    for (const std::string& path : {dir.File(""), dir.File("pipe"), std::string("/dev/zero")}) {
        sw::cPalette palette;
        palette.CreateMono();
        try {
            palette.LoadFromJASCFile(path);
            ADD_FAILURE() << path << " was read";
        } catch (const sw::Error& e) {
            EXPECT_EQ(e.Number(), 75) << path;
            EXPECT_EQ(e.Source(), "stillweave.cPalette");
            EXPECT_EQ(e.Detail(), path + ": not a regular file");
        }
        // The refusal comes after the palette was emptied: the two mono colours are gone although
        // nothing was read.
        EXPECT_EQ(palette.Count(), 0);
    }
}

}  // namespace
