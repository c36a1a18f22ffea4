/*
 * Writes one movie for each entry of a table of codecs, depths, palettes and sizes, and checks
 * that every decoded frame equals its source picture. CheckMovie does the work for both tests: the
 * flag picks between adding frames one by one to an open stream and writing the writer's whole
 * frame list at once. Running the same table through both ways holds them to the same result. The
 * comparison is exact, so a lossy codec has no place in the table.
 */
#include <string>
#include <vector>

#include "WriterFixture.h"

namespace sw::testing {
namespace {

struct MovieCase {
    int32_t bitsPerPixel;
    PaletteKind palette;
    const char* codec;
    int32_t width;
    int32_t height;
    int32_t frames;
};

// Labels a case in the failure output, since one test runs through the whole table. The palette
// appears as the number of its enumerator.
std::string Describe(const MovieCase& c) {
    return std::to_string(c.bitsPerPixel) + " bits, palette " + std::to_string(int(c.palette)) +
           ", " + c.codec + ", " + std::to_string(c.width) + "x" + std::to_string(c.height);
}

// Every lossless compressor at each depth it takes, the standard palettes and
// a JASC one, odd widths and a single pixel.
const MovieCase kMovieCases[] = {
    {24, PaletteKind::None, "DIB ", 33, 17, 3},
    {24, PaletteKind::None, "DIB ", 1, 1, 2},
    {24, PaletteKind::None, "DIB ", 3, 5, 2},
    {24, PaletteKind::None, "DIB ", 5, 2, 2},
    {24, PaletteKind::None, "ZMBV", 31, 9, 3},
    {24, PaletteKind::None, "MPNG", 17, 11, 3},
    {24, PaletteKind::None, "FFV1", 20, 10, 3},
    {24, PaletteKind::None, "HFYU", 20, 10, 3},
    {8, PaletteKind::SixteenColour, "DIB ", 33, 17, 3},
    {8, PaletteKind::HalfTone, "DIB ", 5, 4, 2},
    {8, PaletteKind::WebSafe, "DIB ", 3, 3, 2},
    {8, PaletteKind::Jasc, "DIB ", 1, 1, 2},
    {8, PaletteKind::WebSafe, "MRLE", 31, 7, 3},
    {8, PaletteKind::Jasc, "MRLE", 1, 3, 2},
    {8, PaletteKind::SixteenColour, "ZMBV", 21, 13, 3},
    {8, PaletteKind::HalfTone, "MPNG", 19, 8, 3},
};

class WriterMovieTest : public WriterTest {
  protected:
    // Writes the case's movie one way or the other and checks every decoded
    // frame against its source picture, mapped onto the palette for 8 bits.
    void CheckMovie(const MovieCase& c, bool batch) {
        const std::string path = PathOf(batch ? "batch.avi" : "stream.avi");
        std::vector<Picture> pictures;
        for (int32_t i = 0; i < c.frames; ++i) {
            // The seed starts at 1 and changes with the frame, so each frame has its own source
            // picture to be matched against.
            pictures.push_back(PatternPicture(c.width, c.height, uint32_t(i + 1)));
        }
        const std::shared_ptr<cPalette> palette = MakePalette(c.palette);
        cStillweave writer;
        Configure(writer, path, c.bitsPerPixel, c.codec, palette);
        if (batch) {
            // The batch way is told the size up front; the stream way below gets nothing but the
            // pictures.
            writer.SetWidth(c.width);
            writer.SetHeight(c.height);
            for (const Picture& picture : pictures) writer.AddFrame(MakeBitmap(picture));
            writer.CreateFromCollection();
        } else {
            WriteByStream(writer, pictures);
        }
        // The file is read back next, so both ways must have closed it by now.
        EXPECT_FALSE(writer.IsOpen());

        const std::vector<Picture> decoded = DecodeWithFfmpeg(path, c.width, c.height);
        // ASSERT returns from this helper only, so the calling loop still goes on to the next
        // case. It also keeps the loop below from indexing past the source pictures.
        ASSERT_EQ(decoded.size(), pictures.size());
        for (size_t i = 0; i < decoded.size(); ++i) {
            // Without a palette the pixels must come back unchanged; with one, each source pixel
            // is first replaced by its palette colour.
            const Picture expected =
                palette ? MapToTable(pictures[i], TableOf(*palette)) : pictures[i];
            EXPECT_TRUE(decoded[i] == expected) << "frame " << i;
        }
        EXPECT_EQ(ReadAviFacts(path).dwLength, uint32_t(c.frames));
    }
};

TEST_F(WriterMovieTest, FrameByFrameMoviesDecodeToTheSourcePixels) {
    for (const MovieCase& c : kMovieCases) {
        SCOPED_TRACE(Describe(c));
        CheckMovie(c, false);
    }
}

TEST_F(WriterMovieTest, BatchMoviesDecodeToTheSourcePixels) {
    for (const MovieCase& c : kMovieCases) {
        SCOPED_TRACE(Describe(c));
        CheckMovie(c, true);
    }
}

}  // namespace
}  // namespace sw::testing
