#include "WizardFixture.h"
#include "avi/FourCC.h"
#include "codecs/cVideoHandlers.h"

namespace sw::test {
namespace {

using FrameSizeRule = WizardTest;

// Frames that break the compressor's size rule are named when page 2 is
// left, with what the writer does about it; the movie is padded, not cropped.
TEST_F(FrameSizeRule, Page2NamesTheRuleAndCreatePadsTheFrames) {
    const int32_t h264 = avi::FourCCFromString("H264");
    const int32_t index = form_->Catalogue().IndexForFourCC(h264);
    if (index == 0) GTEST_SKIP() << "no H.264 encoder here";
    form_->cboBitsPerPixel->SetListIndex(1);
    form_->cboHandler->SetListIndex(index - 1);
    GoToPage(2);
    UseDirectory(2, 91, 61);
    ClickNext();
    ASSERT_EQ(form_->CurrentPage(), 3);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text,
              "Warning: H.264 needs even frame sizes; the frames are 91 x 61: one black column on "
              "the right and one black row at the bottom are added, so the movie is 92 x 62.");
    EXPECT_EQ(Messages()[0].icon, ui::MessageIcon::Exclamation);

    form_->cmdCreate->click();
    ASSERT_EQ(Messages().back().text, "AVI created successfully.");
    const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
    EXPECT_EQ(movie.width, 92);
    EXPECT_EQ(movie.height, 62);
    ASSERT_EQ(movie.frames.size(), 2u);
    const Rgb corner = movie.frames[0][61 * 92 + 91];
    EXPECT_LT(corner.r + corner.g + corner.b, 60);
}

// A compressor that takes any size says nothing.
TEST_F(FrameSizeRule, SizesTheCompressorTakesPassWithoutAWord) {
    GoToPage(2);
    UseDirectory(2, 91, 61);
    ClickNext();
    EXPECT_EQ(form_->CurrentPage(), 3);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace sw::test
