#include <gtest/gtest.h>

#include <filesystem>

#include "AviProbe.h"
#include "MagickFiles.h"
#include "gdi/cBmp.h"
#include "platform/pictures/Picture.h"

namespace sw::testing {
namespace {

using pictures::ReadPicture;

// The decoded picture, with `why` filled in by a failure.
struct Read {
    gdi::Picture picture;
    gdi::LoadFailure why = gdi::LoadFailure::kNone;
};

Read ReadFile(const std::string& path) {
    Read read;
    read.picture = ReadPicture(path, &read.why);
    return read;
}

class ReadPictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = MakeTempDirectory("pictures");
        // A smooth picture with sharp detail, odd-sized so rows need no padding luck.
        source_ = folder_ + "/source.png";
        Convert("-seed 7 -size 37x23 plasma:fractal -fill red -draw 'line 0,0 36,22' '" + source_ +
                "'");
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

struct FormatCase {
    const char* name;
    const char* options;
    int tolerance;        // largest channel difference from ImageMagick's reading
    const char* as = "";  // ImageMagick's output form when the name does not say it
};

// Lossless 8-bit forms give ImageMagick's pixels exactly. Rounding 16-bit
// channels and laying alpha over black may each differ by one; JPEG decoders
// may round their inverse transform and colour conversion differently:
// within 3.
const FormatCase kFormats[] = {
    {"rgb8.png", "-depth 8", 0},
    {"rgb16.png", "-depth 16", 1},
    {"palette.png", "-colors 50", 0, "PNG8:"},
    {"grey.png", "-colorspace Gray -depth 8", 0},
    {"grey16.png", "-colorspace Gray -depth 16", 1},
    {"alpha.png", "-alpha set -channel A -fx 'i/w' +channel -depth 8", 1},
    {"alpha16.png", "-alpha set -channel A -fx 'j/h' +channel -depth 16", 2},
    {"photo.jpg", "-quality 90", 3},
    {"grey.jpg", "-colorspace Gray -quality 90", 3},
    {"lzw.tif", "-depth 8 -compress lzw", 0},
    {"rgb16.tif", "-depth 16 -compress zip", 1},
    {"alpha.tif", "-alpha set -channel A -fx 'i/w' +channel -depth 8 -compress zip", 1},
    {"lossless.webp", "-define webp:lossless=true", 0},
    {"first.gif", "-colors 64", 0},
    {"picture.ppm", "-depth 8", 0},
    {"picture16.ppm", "-depth 16", 1},
    {"picture.pgm", "", 0},
};

TEST_F(ReadPictureTest, EveryFormatGivesImageMagicksPixels) {
    for (const FormatCase& format : kFormats) {
        const std::string path = folder_ + "/" + format.name;
        Convert("'" + source_ + "' " + format.options + " '" + format.as + path + "'");
        const Read read = ReadFile(path);
        ASSERT_TRUE(read.picture) << format.name << ": " << gdi::LoadFailureText(read.why);
        const Picture expected = ReadWithImageMagick(path);
        EXPECT_LE(LargestDifference(FromDecoded(read.picture), expected), format.tolerance)
            << format.name;
    }
}

TEST_F(ReadPictureTest, AlphaIsLaidOverBlack) {
    const std::string path = folder_ + "/half.png";
    Convert("-size 1x1 xc:'rgba(200,100,50,0.5)' xc:'rgba(255,255,255,0)' +append -depth 8 '" +
            path + "'");
    const gdi::Picture read = ReadPicture(path);
    ASSERT_TRUE(read);
    ASSERT_EQ(read.width, 2);
    // alpha 128: each channel times 128/255, rounded; fully clear is black.
    const auto* pixels = reinterpret_cast<const uint32_t*>(read.Row(0));
    EXPECT_EQ(pixels[0], 0xFF643219u);
    EXPECT_EQ(pixels[1], 0xFF000000u);
}

// TGA files made by ffmpeg, and ffmpeg's decoder as the reference (ImageMagick
// 6 stores TGA rows top-down while its header says bottom-up): every pixel
// form, plain and run-length, and alpha laid over black.
TEST_F(ReadPictureTest, TargaInEveryForm) {
    const std::string opaque = Make("opaque.png", "-alpha off -depth 8");
    const std::string clear = Make("clear.png", "-alpha set -channel A -fx 'i/w' +channel -depth 8");
    const struct {
        const char* name;
        const char* options;
    } cases[] = {
        {"bgr.tga", "-pix_fmt bgr24 -rle 0"},   {"rle.tga", "-pix_fmt bgr24 -rle 1"},
        {"grey.tga", "-pix_fmt gray -rle 1"},   {"rgb555.tga", "-pix_fmt rgb555le -rle 0"},
        {"mapped.tga", "-pix_fmt pal8 -rle 0"}, {"alpha.tga", "-pix_fmt bgra -rle 1"},
    };
    for (const auto& c : cases) {
        const bool alpha = c.name == std::string("alpha.tga");
        const std::string path = folder_ + "/" + c.name;
        const CommandResult made = RunCommand("/usr/bin/ffmpeg -v error -y -i '" +
                                              (alpha ? clear : opaque) + "' " + c.options + " '" +
                                              path + "' 2>&1");
        ASSERT_EQ(made.status, 0) << made.out;
        const Read read = ReadFile(path);
        ASSERT_TRUE(read.picture) << c.name << ": " << gdi::LoadFailureText(read.why);
        const Picture got = FromDecoded(read.picture);
        if (alpha) {
            EXPECT_LE(LargestDifference(got, ReadWithImageMagick(clear)), 1) << c.name;
            continue;
        }
        const CommandResult decoded = RunCommand("/usr/bin/ffmpeg -v error -i '" + path +
                                                 "' -f rawvideo -pix_fmt bgr24 -");
        const Picture reference{37, 23, {decoded.out.begin(), decoded.out.end()}};
        EXPECT_EQ(LargestDifference(got, reference), 0) << c.name;
    }
}

// ffmpeg's top-down rows stored from the bottom up, each row from the right:
// the descriptor's origin bits put them back.
TEST_F(ReadPictureTest, TargaOriginBits) {
    const std::string plain = folder_ + "/plain.tga";
    ASSERT_EQ(RunCommand("/usr/bin/ffmpeg -v error -y -i '" + Make("opaque.png", "-alpha off -depth 8") +
                         "' -pix_fmt bgr24 -rle 0 '" + plain + "'").status, 0);
    const std::vector<uint8_t> bytes = ReadBytes(plain);
    ASSERT_EQ(bytes[0], 0);  // no identification field
    ASSERT_EQ(bytes[16], 24);
    ASSERT_EQ(bytes[17] & 0x30, 0x20);  // stored top-down, left to right
    const size_t row = 37 * 3;
    std::vector<uint8_t> turned(bytes.begin(), bytes.begin() + 18);
    turned[17] = uint8_t((bytes[17] & ~0x30) | 0x10);  // bottom-up, right to left
    for (size_t y = 23; y-- > 0;) {
        for (size_t x = 37; x-- > 0;) {
            const auto pixel = bytes.begin() + std::ptrdiff_t(18 + y * row + x * 3);
            turned.insert(turned.end(), pixel, pixel + 3);
        }
    }
    WriteBytes(folder_ + "/turned.tga", turned);
    const gdi::Picture read = ReadPicture(folder_ + "/turned.tga");
    ASSERT_TRUE(read);
    EXPECT_EQ(LargestDifference(FromDecoded(read), ReadWithImageMagick(folder_ + "/opaque.png")), 0);
}

TEST_F(ReadPictureTest, ExifOrientationComesOutUpright) {
    const std::string plain = Make("plain.jpg", "-quality 95");
    const std::string turned = folder_ + "/turned.jpg";
    // 6: the stored picture must be turned a quarter clockwise to stand upright.
    WriteBytes(turned, WithExifOrientation(ReadBytes(plain), 6));
    const gdi::Picture read = ReadPicture(turned);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.width, 23);
    EXPECT_EQ(read.height, 37);
    const Picture expected = ReadWithImageMagick(turned);
    ASSERT_EQ(expected.width, 23);
    EXPECT_LE(LargestDifference(FromDecoded(read), expected), 3);
}

TEST_F(ReadPictureTest, FailuresAreNamed) {
    const std::vector<uint8_t> png = ReadBytes(Make("whole.png", "-depth 8"));
    WriteBytes(folder_ + "/cut.png", {png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2)});
    WriteBytes(folder_ + "/text.png", {'h', 'e', 'l', 'l', 'o', '\n'});
    const std::vector<uint8_t> tga = ReadBytes(Make("whole.tga", "-alpha off -depth 8"));
    WriteBytes(folder_ + "/cut.tga", {tga.begin(), tga.begin() + 200});
    const std::vector<uint8_t> bmp = ReadBytes(Make("real.bmp", ""));
    WriteBytes(folder_ + "/bmp.png", bmp);

    const struct {
        std::string name;
        gdi::LoadFailure why;
    } cases[] = {
        {"cut.png", gdi::LoadFailure::kCutShort},
        {"text.png", gdi::LoadFailure::kNotAPicture},
        {"bmp.png", gdi::LoadFailure::kNotAPicture},  // BMPs are our own reader's
        {"missing.png", gdi::LoadFailure::kCannotOpen},
        {"cut.tga", gdi::LoadFailure::kCutShort},
    };
    for (const auto& c : cases) {
        const Read read = ReadFile(folder_ + "/" + c.name);
        EXPECT_EQ(read.why, c.why) << c.name;
        EXPECT_FALSE(read.picture) << c.name;
    }
}

// A PNG header claiming more pixels than the cap is refused before any pixel
// memory is asked for.
TEST_F(ReadPictureTest, OversizedHeaderIsTooLarge) {
    std::vector<uint8_t> png = ReadBytes(Make("small.png", "-depth 8"));
    // IHDR data starts at byte 16: width and height, big-endian.
    const uint32_t side = 9000;  // 81 Mpixel
    for (int k = 0; k < 2; ++k) {
        for (int b = 0; b < 4; ++b) png[16 + k * 4 + b] = uint8_t(side >> (24 - 8 * b));
    }
    // The chunk's CRC covers its type and data (bytes 12 to 28).
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 12; i < 29; ++i) {
        crc ^= png[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    crc ^= 0xFFFFFFFFu;
    for (int b = 0; b < 4; ++b) png[29 + b] = uint8_t(crc >> (24 - 8 * b));
    WriteBytes(folder_ + "/huge.png", png);
    EXPECT_EQ(ReadFile(folder_ + "/huge.png").why, gdi::LoadFailure::kTooLarge);
}

TEST_F(ReadPictureTest, BitmapHolderLoadsEveryFormatAndSaysWhyNot) {
    const std::string png = Make("holder.png", "-depth 8");
    cBmp bitmap;
    bitmap.Load(png);
    EXPECT_EQ(bitmap.Width(), 37);
    EXPECT_EQ(bitmap.Height(), 23);
    EXPECT_EQ(bitmap.LoadFailure(), gdi::LoadFailure::kNone);
    EXPECT_EQ(LargestDifference(ReadBitmap(bitmap), ReadWithImageMagick(png)), 0);

    // A .bmp name is our own reader's alone, whatever the file holds.
    std::filesystem::copy_file(png, folder_ + "/png.bmp");
    bitmap.Load(folder_ + "/png.bmp");
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.LoadFailure(), gdi::LoadFailure::kNotAPicture);

    bitmap.Load(folder_ + "/nothing.png");
    EXPECT_EQ(bitmap.hBmp(), gdi::HBITMAP{});
    EXPECT_EQ(bitmap.LoadFailure(), gdi::LoadFailure::kCannotOpen);

    bitmap.Load(Make("again.bmp", ""));
    EXPECT_EQ(bitmap.Width(), 37);
    EXPECT_EQ(bitmap.LoadFailure(), gdi::LoadFailure::kNone);
}

}  // namespace
}  // namespace sw::testing
