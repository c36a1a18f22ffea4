/*
 * Writes short movies with cStillweave and checks what ends up in the AVI headers, the format
 * block with its palette, and the decoded frames. The usual path is Configure, then WriteByStream
 * or the frame list, then ReadAviFacts or DecodeWithFfmpeg on the finished file. Some checks also
 * look at the writer's own StreamHeader, CompressOptions and FrameFormat, so the structures handed
 * over and the bytes on disk are compared separately. Expected pixels are computed from the source
 * pictures, so there are no reference files to keep in step. ffprobe and ffmpeg must be installed
 * for the tests that run them.
 */
#include <cstring>
#include <string>
#include <vector>

#include "WriterFixture.h"
#include "gdi/cMemDC.h"
#include "platform/gdi/Types.h"
#include "platform/runtime/Error.h"

namespace sw::testing {
namespace {

class WriterHeaderTest : public WriterTest {
  protected:
    // A two-frame DIB movie of `width` x 4 at the depth given.
    AviFacts WriteSmallMovie(cStillweave& writer, int32_t bitsPerPixel, int32_t width = 6) {
        const std::string path = PathOf("header.avi");
        // A test that needs its own settings configures the writer before calling this. The
        // filename is then no longer empty, so those settings stay and the depth passed in has no
        // effect.
        if (writer.Filename().empty()) {
            Configure(
                writer, path, bitsPerPixel, "DIB ",
                MakePalette(bitsPerPixel == 8 ? PaletteKind::SixteenColour : PaletteKind::None));
        }
        WriteByStream(writer, {PatternPicture(width, 4, 1), PatternPicture(width, 4, 2)});
        // Read under the writer's own name, since a writer configured by the test has a different
        // path from the one above.
        return ReadAviFacts(writer.Filename());
    }
};

TEST_F(WriterHeaderTest, FrameDurationGivesScaleAndRate) {
    // With the scale at 100000, the rate is 100000 * 1000 / ms with the fraction dropped:
    // 100000000 / 512 = 195312.5 gives 195312, and 100000000 / 3 gives 33333333. ffprobe prints
    // the rate over the scale in lowest terms, so 195312/100000 becomes 12207/6250 after dividing
    // both by 16.
    const struct {
        int32_t ms;
        uint32_t rate;
        const char* ffprobeRate;
    } cases[] = {
        {40, 2500000, "25/1"}, {512, 195312, "12207/6250"}, {3, 33333333, "33333333/100000"}};
    for (const auto& c : cases) {
        cStillweave writer;
        Configure(writer, PathOf("rate.avi"), 24, "DIB ", nullptr);
        writer.SetFrameDuration(c.ms);
        const AviFacts facts = WriteSmallMovie(writer, 24);
        EXPECT_EQ(facts.dwScale, 100000u) << c.ms;
        EXPECT_EQ(facts.dwRate, c.rate) << c.ms;
        EXPECT_EQ(writer.StreamHeader().dwRate, c.rate) << c.ms;
        const CommandResult probe = RunCommand(
            "/usr/bin/ffprobe -v error -select_streams v:0 -show_entries stream=r_frame_rate "
            "-of default=noprint_wrappers=1:nokey=1 '" +
            writer.Filename() + "'");
        // The output options strip the key and the section wrappers, which leaves the bare value
        // and one newline.
        EXPECT_EQ(probe.out, std::string(c.ffprobeRate) + "\n") << c.ms;
    }
}

// An exact rate goes into the header as given, whatever the duration says.
TEST_F(WriterHeaderTest, AnExactRateReplacesTheDurationsRate) {
    // These fractions are already in lowest terms, so ffprobe prints back the same numbers that
    // were set.
    const struct {
        avi::FrameRate rate;
        const char* ffprobeRate;
    } cases[] = {{{30000, 1001}, "30000/1001"}, {{2997, 100}, "2997/100"}, {{24, 1}, "24/1"}};
    for (const auto& c : cases) {
        cStillweave writer;
        Configure(writer, PathOf("exact.avi"), 24, "DIB ", nullptr);
        writer.SetExactFrameRate(c.rate);
        const AviFacts facts = WriteSmallMovie(writer, 24);
        EXPECT_EQ(facts.dwRate, c.rate.rate) << c.ffprobeRate;
        EXPECT_EQ(facts.dwScale, c.rate.scale) << c.ffprobeRate;
        const CommandResult probe = RunCommand(
            "/usr/bin/ffprobe -v error -select_streams v:0 -show_entries stream=r_frame_rate "
            "-of default=noprint_wrappers=1:nokey=1 '" +
            writer.Filename() + "'");
        EXPECT_EQ(probe.out, std::string(c.ffprobeRate) + "\n");
    }
    // A zero on either side of the fraction is refused when the movie is written, not when the
    // rate is set: SetExactFrameRate stands outside the try block, so a throw from it would fail
    // the test.
    for (const avi::FrameRate zero : {avi::FrameRate{0, 1}, avi::FrameRate{25, 0}}) {
        cStillweave writer;
        Configure(writer, PathOf("zero.avi"), 24, "DIB ", nullptr);
        writer.SetExactFrameRate(zero);
        try {
            WriteSmallMovie(writer, 24);
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.Number(), 5);
        }
        // Closing must also work after a write that failed; an exception from here would end the
        // test as a failure.
        writer.StreamClose();
    }
}

TEST_F(WriterHeaderTest, StreamHeaderFieldsAreTheSettingsAndNothingElse) {
    cStillweave writer;
    const AviFacts facts = WriteSmallMovie(writer, 24);
    EXPECT_EQ(facts.fccType, "vids");
    EXPECT_EQ(facts.fccHandler, "DIB ");
    EXPECT_EQ(facts.frameRight, 6);
    EXPECT_EQ(facts.frameBottom, 4);
    EXPECT_EQ(facts.name, "Test movie");
    EXPECT_EQ(facts.dwLength, 2u);  // the library counts the samples
    EXPECT_EQ(facts.videoChunks, 2);

    // The structure kept by the writer is checked apart from the file, because the two differ: the
    // length is 0 here but 2 in the file.
    const avifile::AVISTREAMINFO& info = writer.StreamHeader();
    EXPECT_EQ(info.dwLength, 0u);  // the frame list was not used
    EXPECT_EQ(info.dwScale, 100000u);
    EXPECT_EQ(info.rcFrame.left, 0);
    EXPECT_EQ(info.rcFrame.top, 0);
    EXPECT_EQ(info.rcFrame.right, 6);
    EXPECT_EQ(info.rcFrame.bottom, 4);
    // No setting of the writer feeds these fields, so anything other than zero would be a stray
    // value passed to the library.
    for (uint32_t field :
         {info.dwFlags, info.dwCaps, info.dwStart, info.dwInitialFrames, info.dwSuggestedBufferSize,
          info.dwQuality, info.dwSampleSize, info.dwEditCount, info.dwFormatChangeCount}) {
        EXPECT_EQ(field, 0u);
    }
    EXPECT_EQ(info.wPriority, 0);
    EXPECT_EQ(info.wLanguage, 0);

    const avifile::AVICOMPRESSOPTIONS& options = writer.CompressOptions();
    EXPECT_EQ(options.fccType, uint32_t(Code("vids")));
    EXPECT_EQ(options.fccHandler, uint32_t(Code("DIB ")));
    // The fields are joined with OR so that one comparison covers them: the result is zero only if
    // every one of them is zero.
    EXPECT_EQ(options.dwKeyFrameEvery | options.dwQuality | options.dwBytesPerSecond |
                  options.dwFlags | options.cbFormat | options.cbParms | options.dwInterleaveEvery,
              0u);
    EXPECT_EQ(options.lpFormat, nullptr);
    EXPECT_EQ(options.lpParms, nullptr);
}

TEST_F(WriterHeaderTest, EmptyAndFullLengthNames) {
    {
        cStillweave writer;
        Configure(writer, PathOf("empty.avi"), 24, "DIB ", nullptr);
        // Must follow Configure, which gives the movie a name of its own that would otherwise
        // replace this one.
        writer.SetName("");
        const AviFacts facts = WriteSmallMovie(writer, 24);
        EXPECT_FALSE(facts.name.has_value());  // no name chunk at all
        // Built with an explicit length of 64 so that the whole field is compared; reading it as a
        // C string would stop at the first zero and miss leftovers behind it.
        EXPECT_EQ(std::string(writer.StreamHeader().szName, 64), std::string(64, '\0'));
    }
    {
        cStillweave writer;
        // 60 + 4 = 64 characters fill the field exactly. The distinct ending shows that the last
        // characters survive, which a run of the same letter would not tell from a shifted copy.
        const std::string name = std::string(60, 'a') + "wxyz";
        Configure(writer, PathOf("full.avi"), 24, "DIB ", nullptr);
        writer.SetName(name);
        const AviFacts facts = WriteSmallMovie(writer, 24);
        EXPECT_EQ(facts.name, name);
        EXPECT_EQ(std::string(writer.StreamHeader().szName, 64), name);  // no terminator
    }
}

TEST_F(WriterHeaderTest, ThreePixelWideRowsArePaddedToFourBytes) {
    for (int32_t bits : {24, 8}) {
        cStillweave writer;
        const AviFacts facts = WriteSmallMovie(writer, bits, 3);
        gdi::BITMAPINFOHEADER format{};
        // Guards the copy below, which would read past the end of a shorter format block. ASSERT
        // leaves the test at this point, where EXPECT would carry on.
        ASSERT_GE(facts.format.size(), sizeof format);
        std::memcpy(&format, facts.format.data(), sizeof format);
        // Rows are rounded up to a multiple of four bytes: three pixels take 9 bytes at 24 bits
        // and become 12, and 3 bytes at 8 bits become 4. Four rows then make an image size of 48
        // or 16.
        const uint32_t rowBytes = bits == 24 ? 12 : 4;
        EXPECT_EQ(format.biSizeImage, rowBytes * 4) << bits;
        EXPECT_EQ(writer.FrameFormat().biSizeImage, rowBytes * 4) << bits;
        EXPECT_EQ(format.biWidth, 3);
        EXPECT_EQ(format.biHeight, 4);  // positive: bottom-up rows
        EXPECT_EQ(format.biBitCount, bits);
        EXPECT_EQ(format.biPlanes, 1);
        EXPECT_EQ(format.biCompression, 0u);
        // At 24 bits the format is the 40-byte header alone. At 8 bits a full table follows, 40 +
        // 256 * 4 = 1064 bytes, even though this palette has just 16 colours.
        EXPECT_EQ(facts.format.size(), bits == 24 ? 40u : 1064u) << bits;
    }
}

TEST_F(WriterHeaderTest, SixteenColourFormatCarriesThePaletteThenZeros) {
    cStillweave writer;
    const AviFacts facts = WriteSmallMovie(writer, 8);
    ASSERT_EQ(facts.format.size(), 1064u);
    cPalette sixteen;
    sixteen.Create16Colour();
    for (int32_t i = 0; i < 256; ++i) {
        // The table starts right after the 40-byte header, with four bytes an entry in the order
        // blue, green, red, reserved. Entry 15, the last one listed, is at 40 + 60 = 100.
        const uint8_t* entry = &facts.format[40 + size_t(i) * 4];
        const bool listed = i < 16;
        EXPECT_EQ(entry[0], listed ? sixteen.Blue(i) : 0) << i;
        EXPECT_EQ(entry[1], listed ? sixteen.Green(i) : 0) << i;
        EXPECT_EQ(entry[2], listed ? sixteen.Red(i) : 0) << i;
        EXPECT_EQ(entry[3], 0) << i;
    }
}

TEST_F(WriterHeaderTest, PaletteOfMoreThan256EntriesGivesItsFirst256) {
    // Greys first; the 44 entries after them match the picture exactly and
    // must play no part.
    auto palette = std::make_shared<cPalette>();
    for (int i = 0; i < 256; ++i) palette->Add(uint8_t(i), uint8_t(i), uint8_t(i));
    const Picture picture = PatternPicture(7, 5, 3);
    for (int i = 0; i < 44; ++i) {
        // Walks the 7 x 5 picture row by row. It has 35 pixels, so i = 35 wraps round to the first
        // one and the last nine entries repeat earlier colours. Pixels are stored blue first while
        // Add takes red first, hence the reversed indexes below.
        const uint8_t* bgr = picture.At(i % 7, i / 7 % 5);
        palette->Add(bgr[2], bgr[1], bgr[0]);
    }
    cStillweave writer;
    Configure(writer, PathOf("big.avi"), 8, "DIB ", palette);
    WriteByStream(writer, {picture});
    const AviFacts facts = ReadAviFacts(writer.Filename());
    ASSERT_EQ(facts.format.size(), 1064u);
    // The last entry of the table is the lightest grey, so its blue byte is 255. An entry taken
    // from the picture colours would mean the cut was made in the wrong place.
    EXPECT_EQ(facts.format[40 + 255 * 4], 255);
    const std::vector<Picture> decoded = DecodeWithFfmpeg(writer.Filename(), 7, 5);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_TRUE(decoded[0] == MapToTable(picture, TableOf(*palette)));
}

TEST_F(WriterHeaderTest, BatchHeaderCountsTheListAndLeavesTheFrameCounterAlone) {
    cStillweave writer;
    Configure(writer, PathOf("batch.avi"), 24, "DIB ", nullptr);
    // With no frames in the list there is no picture to take a size from, so the size has to be
    // set by hand.
    writer.SetWidth(4);
    writer.SetHeight(3);
    writer.CreateFromCollection();  // an empty list
    AviFacts facts = ReadAviFacts(writer.Filename());
    EXPECT_EQ(facts.videoChunks, 0);
    EXPECT_EQ(facts.format.size(), 40u);
    EXPECT_EQ(facts.dwLength, 0u);

    // The same writer is used again after the empty movie and writes to the same path, so the
    // facts have to be read anew after each run.
    for (uint32_t seed : {1u, 2u, 3u}) writer.AddFrame(MakeBitmap(PatternPicture(4, 3, seed)));
    writer.CreateFromCollection();
    EXPECT_EQ(writer.StreamHeader().dwLength, 3u);
    facts = ReadAviFacts(writer.Filename());
    EXPECT_EQ(facts.videoChunks, 3);

    // Frame by frame afterwards the list stays as it was; the header handed
    // over still gives its count as the length.
    const std::shared_ptr<cBmp> first = writer.Frame(1);
    // Two frames go out while the list holds three. The header below therefore keeps 3 as its
    // length, and the number of chunks in the file shows what was really written.
    WriteByStream(writer, {PatternPicture(4, 3, 9), PatternPicture(4, 3, 8)});
    EXPECT_EQ(writer.FrameCount(), 3);
    EXPECT_EQ(writer.Frame(1), first);
    EXPECT_EQ(writer.StreamHeader().dwLength, 3u);
    EXPECT_EQ(ReadAviFacts(writer.Filename()).videoChunks, 2);
}

// A frame that does not cover the movie's size leaves nothing of the frame
// before it: what it does not cover is black (index 0 at 8 bits).
TEST_F(WriterHeaderTest, SmallerFramesShowNothingOfTheFrameBefore) {
    for (int32_t bits : {24, 8}) {
        SCOPED_TRACE(bits);
        cStillweave writer;
        auto palette = MakePalette(bits == 8 ? PaletteKind::WebSafe : PaletteKind::None);
        Configure(writer, PathOf("sizes.avi"), bits, "DIB ", palette);
        const Picture big = PatternPicture(8, 6, 1);
        const Picture small = PatternPicture(5, 6, 2);  // narrower, same height
        WriteByStream(writer, {big, small});
        const std::vector<Picture> decoded = DecodeWithFfmpeg(writer.Filename(), 8, 6);
        ASSERT_EQ(decoded.size(), 2u);
        // Starts out all black, so whatever the narrower picture does not overwrite is already the
        // expected background.
        Picture expected = Picture{8, 6, std::vector<uint8_t>(8 * 6 * 3, 0)};
        for (int32_t y = 0; y < 6; ++y) {
            // A row of the frame is 8 * 3 = 24 bytes, of which the picture covers the first 15;
            // the last three pixels stay black.
            std::memcpy(&expected.bgr[size_t(y) * 8 * 3], small.At(0, y), 5 * 3);
        }
        // At 8 bits the black area goes through the table as well, so it is compared with the
        // colour a decoder shows for it. At 24 bits there is no palette and the pixels are
        // compared as they are.
        if (palette) expected = MapToTable(expected, TableOf(*palette));
        EXPECT_TRUE(decoded[1] == expected);
    }
}

// A picture of another size sits at the frame's top left at both depths (the
// previews show it so): a smaller one with black below and to its right, a
// larger one losing its right columns and bottom rows.
TEST_F(WriterHeaderTest, OtherSizesSitAtTheTopLeftAtBothDepths) {
    for (int32_t bits : {24, 8}) {
        SCOPED_TRACE(bits);
        cStillweave writer;
        auto palette = MakePalette(bits == 8 ? PaletteKind::WebSafe : PaletteKind::None);
        Configure(writer, PathOf("placed.avi"), bits, "DIB ", palette);
        const Picture first = PatternPicture(8, 6, 1);
        // Leaves three columns free at the right and two rows at the bottom of the 8 x 6 frame.
        const Picture smaller = PatternPicture(5, 4, 2);
        // Too large by two columns and three rows, which must be cut off rather than scaled into
        // the frame.
        const Picture larger = PatternPicture(10, 9, 3);
        WriteByStream(writer, {first, smaller, larger});
        const std::vector<Picture> decoded = DecodeWithFfmpeg(writer.Filename(), 8, 6);
        ASSERT_EQ(decoded.size(), 3u);
        Picture expectedSmaller{8, 6, std::vector<uint8_t>(8 * 6 * 3, 0)};
        for (int32_t y = 0; y < 4; ++y) {
            std::memcpy(&expectedSmaller.bgr[size_t(y) * 8 * 3], smaller.At(0, y), 5 * 3);
        }
        Picture expectedLarger = Crop(larger, 0, 0, 8, 6);
        if (palette) {
            expectedSmaller = MapToTable(expectedSmaller, TableOf(*palette));
            expectedLarger = MapToTable(expectedLarger, TableOf(*palette));
        }
        EXPECT_TRUE(decoded[1] == expectedSmaller);
        EXPECT_TRUE(decoded[2] == expectedLarger);
    }
}

// An 8-bit frame is drawn from its picture through a device context; a
// picture of the frame's size that cannot be selected (another device
// context holds it) gives a frame of index 0, as a fresh section would, never
// a copy of the frame before it.
TEST_F(WriterHeaderTest, APictureThatCannotBeSelectedGivesAFrameOfIndexZero) {
    cStillweave writer;
    auto palette = MakePalette(PaletteKind::WebSafe);
    Configure(writer, PathOf("held.avi"), 8, "DIB ", palette);
    const std::shared_ptr<cBmp> first = MakeBitmap(PatternPicture(8, 6, 1));
    const std::shared_ptr<cBmp> held = MakeBitmap(PatternPicture(8, 6, 2));
    cMemDC holder;
    holder.Create();
    // A bitmap can be selected into one device context at a time. While the holder has this one,
    // the writer's attempt to select it fails.
    holder.SelectObject(held);
    // Creating the stream also writes the given picture as the first frame, so one StreamAdd makes
    // two frames.
    writer.StreamCreate(*first);
    writer.StreamAdd(*held);
    writer.StreamClose();
    // Comes after the stream is closed, so the bitmap stays taken for the whole time the writer is
    // at work.
    holder.UnselectObject();
    const std::vector<Picture> decoded = DecodeWithFfmpeg(writer.Filename(), 8, 6);
    ASSERT_EQ(decoded.size(), 2u);
    const std::vector<uint8_t> table = TableOf(*palette);
    Picture entryZero{8, 6, {}};
    // Repeats the first three bytes of the table, the blue, green and red of entry 0, for each of
    // the 48 pixels.
    for (int i = 0; i < 8 * 6; ++i)
        entryZero.bgr.insert(entryZero.bgr.end(), table.begin(), table.begin() + 3);
    EXPECT_TRUE(decoded[1] == entryZero);
}

}  // namespace
}  // namespace sw::testing
