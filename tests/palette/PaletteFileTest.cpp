/*
 * Checks that palette files in several forms load to the same colours and that malformed ones
 * raise an error. FormOf picks the form from the bytes together with the file name, and Load fills
 * the palette accordingly. The helpers write one shared colour list as JASC text or as a raw
 * table, so the results can be compared directly. Unlike a refused palette block, a failed load
 * here does not keep the old colours.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "PaletteColours.h"
#include "TempFolder.h"
#include "palette/PaletteFile.h"
#include "palette/cPalette.h"
#include "platform/runtime/Error.h"

namespace {

using sw::palettefile::Form;

// Four colours, one of them with the bytes of CR and LF, as every form
// writes them.
const Colours kColours = {{0, 0, 0}, {255, 128, 7}, {13, 10, 32}, {255, 255, 255}};

// The count line is a literal 4 and has to match the length of kColours. The same line break is
// used throughout, so the argument alone decides between the two JASC forms.
std::string JascText(const char* lineBreak) {
    std::string text = std::string("JASC-PAL") + lineBreak + "0100" + lineBreak + "4";
    for (const auto& c : kColours) {
        text += lineBreak + std::to_string(c[0]) + " " + std::to_string(c[1]) + " " +
                std::to_string(c[2]);
    }
    return text + lineBreak;
}

// The table is 256 triples, 768 bytes, with black after the four colours. A nonzero count appends
// 4 more bytes, the first two being the count with its high byte first: 4 becomes 0, 4.
std::string RawTable(size_t stated) {
    std::string bytes(768, '\0');
    for (size_t i = 0; i < kColours.size(); ++i) {
        for (size_t k = 0; k < 3; ++k) bytes[3 * i + k] = char(kColours[i][k]);
    }
    if (stated == 0) return bytes;
    return bytes + char(stated >> 8) + char(stated & 255) + '\xFF' + '\xFF';
}

TEST(PaletteFile, EveryFormLoadsTheColoursOfItsCrLfJascTwin) {
    sw::testing::TempFolder dir;
    sw::cPalette twin;
    ASSERT_TRUE(twin.LoadFromJASCFile(dir.Write("twin.pal", JascText("\r\n"))));
    ASSERT_EQ(ColoursOf(twin), kColours);

    const std::string gimp =
        "GIMP Palette\nName: Four\nColumns: 4\n#\n  0   0   0\tBlack\n255 128   7\tOrange\n"
        " 13  10  32\n255 255 255 White and bright\n";
    const struct {
        const char* name;
        std::string bytes;
        Form form;
        size_t count;  // colours the file gives
    } cases[] = {
        {"crlf.pal", JascText("\r\n"), Form::Jasc, 4},
        {"lf.pal", JascText("\n"), Form::JascWithLf, 4},
        {"four.gpl", gimp, Form::Gimp, 4},
        {"crlf-gimp.txt", "GIMP Palette\r\n0 0 0\r\n255 128 7 x\r\n13 10 32\r\n255 255 255", Form::Gimp,
         4},
        {"table.act", RawTable(0), Form::RawTable, 256},
        {"counted.act", RawTable(4), Form::RawTable, 4},
        {"table.pal", RawTable(0), Form::RawTable, 256},  // binary content decides
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sw::palettefile::FormOf(c.bytes, c.name), c.form) << c.name;
        sw::cPalette palette;
        // Starting from 256 colours means a 4-colour file must replace the old entries, not merely
        // overwrite the first ones.
        palette.CreateWebSafe();
        palette.CreatehPalette();
        const auto platform = palette.HPALETTE();
        sw::palettefile::Load(palette, dir.Write(c.name, c.bytes));
        ASSERT_EQ(size_t(palette.Count()), c.count) << c.name;
        const Colours colours = ColoursOf(palette);
        // Uncounted raw tables give 256 colours, so the comparison covers the four that all the
        // forms share.
        EXPECT_EQ(Colours(colours.begin(), colours.begin() + 4), kColours) << c.name;
        EXPECT_EQ(palette.HPALETTE(), platform) << c.name;  // loads leave it alone
    }
}

TEST(PaletteFile, TextOfTheTableSizeStaysText) {
    // A JASC file of exactly 768 bytes is still JASC unless it is named .act.
    std::string text = "JASC-PAL\n0100\n1\n1 2 3\n";
    text += std::string(768 - text.size(), 'x');
    EXPECT_EQ(sw::palettefile::FormOf(text, "long.pal"), Form::JascWithLf);
    // 5 + 763 characters again make 768. Without a JASC signature the text still counts as JASC,
    // and the .act ending, in either case, turns the same bytes into a raw table.
    std::string other = "PAL\r\n" + std::string(763, 'y');
    EXPECT_EQ(sw::palettefile::FormOf(other, "other.pal"), Form::Jasc);
    EXPECT_EQ(sw::palettefile::FormOf(other, "other.ACT"), Form::RawTable);
    EXPECT_EQ(sw::palettefile::FormOf("", "empty.pal"), Form::Jasc);
}

TEST(PaletteFile, BadFieldsRaiseWithThePaletteSourceAndKeepTheColoursBefore) {
    sw::testing::TempFolder dir;
    const struct {
        const char* name;
        std::string bytes;
        int32_t number;
        // The palette starts with 16 colours, so these small counts show it is emptied before
        // reading. In big.gpl the first line is kept, then 256 exceeds a byte and raises 6; fields
        // that are missing, signed or not numeric raise 13.
        size_t kept;
    } cases[] = {
        {"big.gpl", "GIMP Palette\n1 2 3\n4 5 256 too big\n", 6, 1},
        {"word.gpl", "GIMP Palette\n1 2 3\nred green blue\n", 13, 1},
        {"short.gpl", "GIMP Palette\n1 2\n", 13, 0},
        {"sign.gpl", "GIMP Palette\n-1 2 3\n", 13, 0},
        {"lf.pal", "JASC-PAL\n0100\n2\n1 2 3\n4 x 6\n", 13, 2},  // JASC keeps the failing entry
    };
    for (const auto& c : cases) {
        sw::cPalette palette;
        palette.Create16Colour();
        try {
            sw::palettefile::Load(palette, dir.Write(c.name, c.bytes));
            ADD_FAILURE() << c.name << " loaded";
        } catch (const sw::Error& error) {
            EXPECT_EQ(error.Number(), c.number) << c.name;
            EXPECT_EQ(error.Source(), "stillweave.cPalette") << c.name;
        }
        EXPECT_EQ(size_t(palette.Count()), c.kept) << c.name;
    }
    sw::cPalette palette;
    palette.Create16Colour();
    EXPECT_THROW(sw::palettefile::Load(palette, dir.File("missing.gpl")), sw::Error);
    // Even a file that cannot be opened leaves the palette empty, so the 16 colours are lost.
    EXPECT_EQ(palette.Count(), 0);
}

}  // namespace
