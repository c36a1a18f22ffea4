/*
 * Supplies the writer tests with palettes, working settings and a short way to write a movie. A
 * test makes a palette, hands it to Configure together with path, depth and codec, and then passes
 * its pictures to WriteByStream, which also closes the file.
 */
#include "WriterFixture.h"

#include <fstream>

#include "avi/FourCC.h"

namespace sw::testing {

int32_t Code(const char* fourCC) {
    return avi::FourCCFromString(fourCC);
}

std::shared_ptr<cPalette> WriterTest::MakePalette(PaletteKind kind) const {
    // Returns before a palette is allocated, since no palette means a null pointer and not an
    // empty one. The None case in the switch is therefore never reached.
    if (kind == PaletteKind::None) return nullptr;
    auto palette = std::make_shared<cPalette>();
    switch (kind) {
        case PaletteKind::SixteenColour:
            palette->Create16Colour();
            break;
        case PaletteKind::HalfTone:
            palette->CreateHalfTone();
            break;
        case PaletteKind::WebSafe:
            palette->CreateWebSafe();
            break;
        case PaletteKind::Jasc: {
            const std::string path = PathOf("custom.pal");
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the palette is loaded from the file.
            std::ofstream(path, std::ios::binary)
                << "JASC-PAL\r\n0100\r\n7\r\n200 30 30\r\n30 200 30\r\n30 30 200\r\n"
                   "240 240 240\r\n128 128 128\r\n250 200 0\r\n0 128 255";
            EXPECT_TRUE(palette->LoadFromJASCFile(path));
            EXPECT_EQ(palette->Count(), 7);
            break;
        }
        case PaletteKind::None:
            break;
    }
    return palette;
}

// Leaves the stream type, width and height as they are, so a writer that is used again keeps
// earlier values of these.
void WriterTest::Configure(cStillweave& writer, const std::string& path, int32_t bitsPerPixel,
                           const char* codec, std::shared_ptr<cPalette> palette) {
    writer.SetFilename(path);
    writer.SetName("Test movie");
    writer.SetFrameDuration(40);
    writer.SetbitsPerPixel(bitsPerPixel);
    writer.SetVideoHandlerFourCC(Code(codec));
    writer.SetPalette(std::move(palette));
}

void WriterTest::WriteByStream(cStillweave& writer, const std::vector<Picture>& pictures) {
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::shared_ptr<cBmp> frame = MakeBitmap(pictures[i]);
        if (i == 0) {
            // StreamCreate also writes the frame it is given, as sample 0. Passing the first
            // picture to StreamAdd as well would store it twice.
            writer.StreamCreate(*frame);
        } else {
            writer.StreamAdd(*frame);
        }
    }
    writer.StreamClose();
}

}  // namespace sw::testing
