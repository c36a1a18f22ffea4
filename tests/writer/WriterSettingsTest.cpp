#include <cstring>

#include "WriterFixture.h"

namespace sw::testing {
namespace {

TEST(WriterSettings, DefaultsOfANewWriter) {
    const cStillweave writer;
    EXPECT_EQ(writer.Filename(), "");
    EXPECT_EQ(writer.Name(), "");
    EXPECT_EQ(writer.FrameDuration(), 0);
    EXPECT_FALSE(writer.ExactFrameRate());
    EXPECT_EQ(writer.bitsPerPixel(), 0);
    EXPECT_EQ(writer.VideoHandlerFourCC(), 0);
    EXPECT_EQ(writer.VideoTypeFourCC(), 0x73646976);  // "vids"
    EXPECT_EQ(writer.Palette(), nullptr);
    EXPECT_EQ(writer.Width(), 0);
    EXPECT_EQ(writer.Height(), 0);
    EXPECT_EQ(writer.FrameCount(), 0);
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(cStillweave::FourCCToString(writer.VideoTypeFourCC()), "vids");
}

class WriterPaletteTest : public WriterTest {};

// The writer keeps the very palette object: a change made to it after it was
// given, before the stream is made, is what the movie carries.
TEST_F(WriterPaletteTest, ThePaletteIsSharedNotCopied) {
    auto palette = MakePalette(PaletteKind::SixteenColour);
    cStillweave writer;
    Configure(writer, PathOf("shared.avi"), 8, "DIB ", palette);
    EXPECT_EQ(writer.Palette().get(), palette.get());
    palette->Clear();
    palette->Add(10, 20, 30);
    const auto frame = MakeBitmap(PatternPicture(4, 2, 1));
    writer.StreamCreate(*frame);
    writer.StreamClose();
    const AviFacts facts = ReadAviFacts(PathOf("shared.avi"));
    ASSERT_EQ(facts.format.size(), 1064u);
    const uint8_t first[4] = {30, 20, 10, 0};
    EXPECT_EQ(std::memcmp(&facts.format[40], first, 4), 0);
    EXPECT_EQ(facts.format[44 + 2], 0);  // the 16-colour palette's second entry is gone
}

}  // namespace
}  // namespace sw::testing
