#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AviProbe.h"
#include "Picture.h"
#include "avi/FourCC.h"
#include "codecs/cVideoHandlers.h"

namespace sw::testing {
namespace {

// A picture of one light grey: what a lossy compressor keeps of it is still
// light, and the padding it gets stays dark.
Picture Grey(int32_t width, int32_t height) {
    Picture picture{width, height, {}};
    picture.bgr.assign(size_t(width) * height * 3, 180);
    return picture;
}

int Luma(const Picture& picture, int32_t x, int32_t y) {
    const uint8_t* p = picture.At(x, y);
    return (p[0] + p[1] + p[2]) / 3;
}

// Compressors that need even sides or sides that are multiples of 4 get
// frames padded with black on the right and at the bottom, never cropped,
// and the run says so, naming the rule and the frames' size.
TEST(FrameSizeRule, FramesThatBreakACompressorsRuleArePaddedWithBlackAndSaidSo) {
    struct Case {
        const char* codec;
        int32_t paddedWidth, paddedHeight;
        const char* warning;
    } cases[] = {
        {"H264", 92, 62,
         "H.264 needs even frame sizes; the frames are 91 x 61: one black column on the right and "
         "one black row at the bottom are added, so the movie is 92 x 62."},
        {"XVID", 92, 62,
         "Xvid needs even frame sizes; the frames are 91 x 61: one black column on the right and "
         "one black row at the bottom are added, so the movie is 92 x 62."},
        {"CRAM", 92, 64,
         "MS Video 1 needs frame sizes that are multiples of 4; the frames are 91 x 61: one black "
         "column on the right and 3 black rows at the bottom are added, so the movie is 92 x 64."},
        {"cvid", 92, 64,
         "Cinepak needs frame sizes that are multiples of 4; the frames are 91 x 61: one black "
         "column on the right and 3 black rows at the bottom are added, so the movie is 92 x 64."},
    };
    const std::string folder = MakeTempDirectory("sizerule");
    std::filesystem::create_directory(folder + "/pics");
    for (int i = 1; i <= 2; ++i) WriteBmpFile(folder + "/pics/f" + std::to_string(i) + ".bmp", Grey(91, 61));
    const cVideoHandlers catalogue;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codec);
        if (catalogue.IndexForFourCC(avi::FourCCFromString(c.codec)) == 0) continue;
        const std::string movie = folder + "/" + c.codec + ".avi";
        const CommandResult result =
            RunCommand("'" STILLWEAVE_CLI "' --dir '" + folder + "/pics' --bpp 24 --codec " +
                       c.codec + " '" + movie + "' 2>&1");
        ASSERT_EQ(result.status, 0) << result.out;
        EXPECT_EQ(result.out, std::string("stillweave-cli: Warning: ") + c.warning + "\n");
        const AviFacts facts = ReadAviFacts(movie);
        EXPECT_EQ(facts.frameRight, c.paddedWidth);
        EXPECT_EQ(facts.frameBottom, c.paddedHeight);
        const std::vector<Picture> frames = DecodeWithFfmpeg(movie, c.paddedWidth, c.paddedHeight);
        ASSERT_EQ(frames.size(), 2u);
        for (const Picture& frame : frames) {
            EXPECT_GT(Luma(frame, 45, 30), 150);       // the picture, at the top left
            EXPECT_GT(Luma(frame, 88, 30), 150);       // its last columns are all there
            EXPECT_GT(Luma(frame, 45, 58), 150);       // and its last rows
            EXPECT_LT(Luma(frame, c.paddedWidth - 1, 20), 50);   // the added column
            EXPECT_LT(Luma(frame, 40, c.paddedHeight - 1), 50);  // the added row
        }
    }
    std::filesystem::remove_all(folder);
}

// Sizes the rule takes are written as they are, without a word.
TEST(FrameSizeRule, FramesThatMeetTheRuleAreNotPadded) {
    const std::string folder = MakeTempDirectory("sizerule");
    std::filesystem::create_directory(folder + "/pics");
    WriteBmpFile(folder + "/pics/f1.bmp", Grey(92, 64));
    const std::string movie = folder + "/out.avi";
    const CommandResult result = RunCommand("'" STILLWEAVE_CLI "' --dir '" + folder +
                                            "/pics' --bpp 24 --codec CRAM '" + movie + "' 2>&1");
    ASSERT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(ReadAviFacts(movie).frameRight, 92);
    EXPECT_EQ(ReadAviFacts(movie).frameBottom, 64);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sw::testing
