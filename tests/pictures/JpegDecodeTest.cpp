#include <gtest/gtest.h>

#include <filesystem>

#include "ContainerProbe.h"
#include "MagickFiles.h"
#include "Picture.h"
#include "TempFolder.h"
#include "platform/pictures/Picture.h"

namespace sw::testing {
namespace {

using pictures::DecodePictureFile;
using pictures::PictureSize;
using pictures::ReadPicture;
using pictures::SizeNeeded;

// Frame loading decodes JPEG files with libjpeg into the picture's memory
// (DecodePictureFile); ReadPicture still goes through Qt's reader. The two
// must give the same pictures, failures and sizes.
struct Both {
    gdi::Picture ours;
    gdi::Picture qt;
    gdi::LoadFailure oursWhy = gdi::LoadFailure::kNone;
    gdi::LoadFailure qtWhy = gdi::LoadFailure::kNone;
};

Both DecodeBoth(const std::string& path, const SizeNeeded& needed = {}) {
    Both both;
    both.ours = DecodePictureFile(path, &both.oursWhy, needed);
    both.qt = ReadPicture(path, &both.qtWhy, needed);
    return both;
}

// The caller needs the upright picture divided by `divisor`.
SizeNeeded Divided(int divisor) {
    return [divisor](PictureSize upright) {
        return PictureSize{upright.width / divisor, upright.height / divisor};
    };
}

class JpegDecodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = MakeTempDirectory("jpeg");
        // Smooth areas and a sharp line, each side a multiple of 8 so every
        // reduced size is exact.
        source_ = folder_ + "/source.png";
        Convert("-seed 11 -size 160x96 plasma:fractal -fill red -draw 'line 0,0 159,95' '" + source_ + "'");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Make(const std::string& name, const std::string& options) {
        const std::string path = folder_ + "/" + name;
        Convert("'" + source_ + "' " + options + " '" + path + "'");
        return path;
    }

    std::string folder_;
    std::string source_;
};

// Qt's reader runs the same libjpeg with the same inverse transform and
// upsampling: the pixels are identical at full size and at every power of
// two the decoder shrinks by.
TEST_F(JpegDecodeTest, SamePicturesAsQtsReaderAtFullAndReducedSizes) {
    const struct {
        const char* name;
        const char* options;
    } files[] = {
        {"420.jpg", "-quality 90 -sampling-factor 2x2"},
        {"444.jpg", "-quality 95 -sampling-factor 1x1"},
        {"422.jpg", "-quality 80 -sampling-factor 2x1"},
        {"progressive.jpg", "-quality 90 -interlace JPEG"},
        {"grey.jpg", "-colorspace Gray -quality 90"},
        {"odd.jpg", "-crop 157x93+0+0 +repage -quality 90"},
    };
    for (const auto& file : files) {
        const std::string path = Make(file.name, file.options);
        for (const int divisor : {1, 2, 4, 8}) {
            const Both both = DecodeBoth(path, Divided(divisor));
            ASSERT_TRUE(both.ours) << file.name << " /" << divisor << ": " << gdi::LoadFailureText(both.oursWhy);
            ASSERT_TRUE(both.qt) << file.name;
            const Picture ours = FromDecoded(both.ours);
            const Picture qt = FromDecoded(both.qt);
            if (std::string(file.name) != "odd.jpg" || divisor == 1) {
                EXPECT_EQ(ours.width, 160 / divisor - (file.name[0] == 'o' ? 3 : 0)) << file.name;
                EXPECT_EQ(LargestDifference(ours, qt), 0) << file.name << " /" << divisor;
                continue;
            }
            // An odd side divided: the decoder rounds up where Qt then
            // scales to the rounded size; at least the size needed.
            EXPECT_GE(ours.width, 157 / divisor) << file.name << " /" << divisor;
            EXPECT_GE(ours.height, 93 / divisor) << file.name << " /" << divisor;
            EXPECT_LE(ours.width - qt.width, 1) << file.name << " /" << divisor;
        }
    }
}

// Between the powers of two the decoder shrinks by eighths: the smallest
// eighth that still gives the size needed, its pixels close to the full
// picture resized by ImageMagick.
TEST_F(JpegDecodeTest, ShrinksByTheSmallestEighthThatGivesTheSizeNeeded) {
    const std::string path = Make("eighths.jpg", "-quality 95 -sampling-factor 1x1");
    const struct {
        PictureSize needed;
        PictureSize expected;
    } cases[] = {
        {{55, 33}, {60, 36}},    // 3/8
        {{81, 30}, {100, 60}},   // 5/8: the width decides
        {{100, 70}, {120, 72}},  // 6/8: the height decides
        {{130, 78}, {140, 84}},  // 7/8
        {{159, 95}, {160, 96}},  // nothing smaller will do
    };
    for (const auto& c : cases) {
        const SizeNeeded needed = [&c](PictureSize) { return c.needed; };
        gdi::LoadFailure why = gdi::LoadFailure::kNone;
        const gdi::Picture picture = DecodePictureFile(path, &why, needed);
        ASSERT_TRUE(picture) << gdi::LoadFailureText(why);
        EXPECT_EQ(picture.width, c.expected.width) << c.needed.width << "x" << c.needed.height;
        EXPECT_EQ(picture.height, c.expected.height) << c.needed.width << "x" << c.needed.height;
        const std::string resized = folder_ + "/resized.png";
        Convert("'" + path + "' -resize " + std::to_string(picture.width) + "x" +
                std::to_string(picture.height) + "! -depth 8 '" + resized + "'");
        EXPECT_GE(MoviePsnr({FromDecoded(picture)}, {ReadWithImageMagick(resized)}), 28.0)
            << c.expected.width << "x" << c.expected.height;
    }
}

// Every orientation a camera writes, at full size and halved (the size
// needed is of the upright picture): the same pixels as Qt's reader.
TEST_F(JpegDecodeTest, EveryOrientationComesOutUprightLikeQts) {
    const std::vector<uint8_t> plain = ReadBytes(Make("plain.jpg", "-quality 92"));
    for (uint16_t orientation = 1; orientation <= 8; ++orientation) {
        const std::string path = folder_ + "/turned" + std::to_string(orientation) + ".jpg";
        WriteBytes(path, WithExifOrientation(plain, orientation));
        const bool sideways = orientation >= 5;
        for (const int divisor : {1, 2}) {
            const Both both = DecodeBoth(path, Divided(divisor));
            ASSERT_TRUE(both.ours) << orientation << ": " << gdi::LoadFailureText(both.oursWhy);
            EXPECT_EQ(both.ours.width, (sideways ? 96 : 160) / divisor) << orientation;
            EXPECT_EQ(both.ours.height, (sideways ? 160 : 96) / divisor) << orientation;
            EXPECT_EQ(LargestDifference(FromDecoded(both.ours), FromDecoded(both.qt)), 0)
                << "orientation " << orientation << " /" << divisor;
        }
        const Picture magick = ReadWithImageMagick(path);
        EXPECT_LE(LargestDifference(FromDecoded(DecodePictureFile(path)), magick), 3) << orientation;
    }
}

// CMYK pictures (Adobe's inverted form among them) are Qt's to read.
TEST_F(JpegDecodeTest, CmykGivesQtsPicture) {
    const std::string path = Make("cmyk.jpg", "-colorspace CMYK -quality 95");
    const Both both = DecodeBoth(path);
    ASSERT_TRUE(both.ours) << gdi::LoadFailureText(both.oursWhy);
    EXPECT_EQ(LargestDifference(FromDecoded(both.ours), FromDecoded(both.qt)), 0);
    // Through CMYK and back: near the source, not inverted or shifted.
    EXPECT_LE(LargestDifference(FromDecoded(both.ours), ReadWithImageMagick(source_)), 24);
}

void SetBigEndian16(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
    bytes[at] = uint8_t(value >> 8);
    bytes[at + 1] = uint8_t(value);
}

// The start-of-frame marker's height (its width follows).
size_t FrameHeightAt(const std::vector<uint8_t>& jpeg) {
    for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) return i + 5;
    }
    ADD_FAILURE() << "no start of frame";
    return 0;
}

// Broken files are refused for the same reason Qt's reader gives, and a
// header over the cap before any pixel memory is taken.
TEST_F(JpegDecodeTest, BrokenFilesAreNamedAsBefore) {
    const std::vector<uint8_t> whole = ReadBytes(Make("whole.jpg", "-quality 90"));
    const std::vector<uint8_t> progressive = ReadBytes(Make("whole-p.jpg", "-quality 90 -interlace JPEG"));
    std::vector<uint8_t> huge = whole;
    SetBigEndian16(huge, FrameHeightAt(huge), 9000);
    SetBigEndian16(huge, FrameHeightAt(huge) + 2, 9000);  // 81 Mpixel
    std::vector<uint8_t> empty = whole;
    SetBigEndian16(empty, FrameHeightAt(empty) + 2, 0);
    std::vector<uint8_t> scrambled = whole;
    for (size_t i = scrambled.size() / 2; i < scrambled.size() / 2 + 64; ++i) scrambled[i] ^= 0x5A;
    const auto cut = [](const std::vector<uint8_t>& bytes, size_t keep) {
        return std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(keep));
    };
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        gdi::LoadFailure why;
    } cases[] = {
        {"cut.jpg", cut(whole, whole.size() * 3 / 4), gdi::LoadFailure::kCutShort},
        {"cut-progressive.jpg", cut(progressive, progressive.size() * 3 / 4), gdi::LoadFailure::kCutShort},
        {"header-only.jpg", cut(whole, FrameHeightAt(whole) + 20), gdi::LoadFailure::kCutShort},
        {"start-only.jpg", {0xFF, 0xD8, 0xFF}, gdi::LoadFailure::kCutShort},
        {"huge.jpg", huge, gdi::LoadFailure::kTooLarge},
        {"empty.jpg", empty, gdi::LoadFailure::kCutShort},
        {"scrambled.jpg", scrambled, gdi::LoadFailure::kNone},  // damage the decoder works around
    };
    for (const auto& c : cases) {
        const std::string path = folder_ + "/" + c.name;
        WriteBytes(path, c.bytes);
        const Both both = DecodeBoth(path);
        EXPECT_EQ(both.oursWhy, c.why) << c.name << ": " << gdi::LoadFailureText(both.oursWhy);
        EXPECT_EQ(both.oursWhy, both.qtWhy) << c.name << ": Qt's reader says " << gdi::LoadFailureText(both.qtWhy);
        EXPECT_EQ(bool(both.ours), c.why == gdi::LoadFailure::kNone) << c.name;
    }
}

}  // namespace
}  // namespace sw::testing
