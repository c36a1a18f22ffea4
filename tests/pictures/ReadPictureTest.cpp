#include <gtest/gtest.h>

#include <filesystem>

#include "AviProbe.h"
#include "MagickFiles.h"
#include "Picture.h"
#include "PngChunks.h"
#include "gdi/cBmp.h"
#include "platform/pictures/Picture.h"
#include "platform/pictures/PictureSize.h"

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

std::vector<uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

// A TGA header (colour-mapped when mapLength is given) and its pixel bytes.
std::vector<uint8_t> Targa(uint16_t width, uint16_t height, int mapLength, const std::vector<uint8_t>& pixels) {
    const bool mapped = mapLength >= 0;
    std::vector<uint8_t> bytes = {0, uint8_t(mapped), uint8_t(mapped ? 1 : 2), 0, 0,
                                  uint8_t(mapped ? mapLength : 0), uint8_t(mapped ? mapLength >> 8 : 0),
                                  uint8_t(mapped ? 24 : 0), 0, 0, 0, 0,
                                  uint8_t(width), uint8_t(width >> 8), uint8_t(height), uint8_t(height >> 8),
                                  uint8_t(mapped ? 8 : 24), 0x20};
    for (int i = 0; mapped && i < mapLength; ++i) bytes.insert(bytes.end(), {uint8_t(i), 0, 0});
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}

// Files made to mislead a reader: each is refused with the reason that is
// true of it, before its pixel memory is taken where the headers can tell.
TEST_F(ReadPictureTest, HostilePicturesAreRefusedForWhatIsWrong) {
    const std::vector<uint8_t> jpeg = ReadBytes(Make("whole.jpg", "-quality 90"));
    const std::vector<uint8_t> gif = ReadBytes(Make("whole.gif", "-colors 64"));
    std::vector<uint8_t> canvas = gif;  // the logical screen: bytes 6 to 9, little-endian
    canvas[6] = canvas[8] = uint8_t(20000 & 0xFF);
    canvas[7] = canvas[9] = uint8_t(20000 >> 8);
    std::vector<uint8_t> wide = ReadBytes(Make("wide.png", "-depth 8"));
    wide[16] = 0, wide[17] = 0x0F, wide[18] = 0x42, wide[19] = 0x41;  // 1,000,001 pixels wide
    wide[20] = wide[21] = wide[22] = 0, wide[23] = 1;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        gdi::LoadFailure why;
    } cases[] = {
        {"cut.jpg", {jpeg.begin(), jpeg.begin() + std::ptrdiff_t(jpeg.size() * 3 / 4)}, gdi::LoadFailure::kCutShort},
        {"cut.gif", {gif.begin(), gif.begin() + std::ptrdiff_t(gif.size() * 3 / 4)}, gdi::LoadFailure::kCutShort},
        {"canvas.gif", canvas, gdi::LoadFailure::kTooLarge},
        {"wide.png", wide, gdi::LoadFailure::kTooLarge},
        // 16384 x 4096 pixels from a header alone: the data could never fill them.
        {"header.tga", Targa(16384, 4096, -1, {}), gdi::LoadFailure::kCutShort},
        {"outside-map.tga", Targa(4, 1, 10, {0, 5, 12, 3}), gdi::LoadFailure::kDamaged},
        {"empty-map.tga", Targa(2, 1, 0, {0, 0}), gdi::LoadFailure::kDamaged},
        {"over-max.ppm", Text("P3\n2 1\n255\n0 0 0 300 0 0\n"), gdi::LoadFailure::kDamaged},
        {"over-max.pgm", Text("P5\n2 1\n100\n\x10\x65"), gdi::LoadFailure::kDamaged},
        {"zero-max.pgm", Text("P2\n1 1\n0\n0\n"), gdi::LoadFailure::kDamaged},
        {"huge-max.pgm", Text("P2\n1 1\n70000\n0\n"), gdi::LoadFailure::kDamaged},
        {"cut.ppm", Text("P6\n4 4\n255\n\x01\x02\x03"), gdi::LoadFailure::kCutShort},
        {"letters.pgm", Text("P2\n2 1\n255\n7 x\n"), gdi::LoadFailure::kDamaged},
    };
    for (const auto& c : cases) {
        WriteBytes(folder_ + "/" + c.name, c.bytes);
        const Read read = ReadFile(folder_ + "/" + c.name);
        EXPECT_EQ(read.why, c.why) << c.name << ": " << gdi::LoadFailureText(read.why);
        EXPECT_FALSE(read.picture) << c.name;
    }
}

// Plain PBM digits need no blanks between them; PGM and PPM scale their
// maximum to 255.
TEST_F(ReadPictureTest, PlainNetpbmForms) {
    const struct {
        const char* name;
        const char* text;
        std::vector<uint32_t> pixels;
    } cases[] = {
        {"packed.pbm", "P1\n3 2\n010\n110\n", {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF}},
        {"spaced.pbm", "P1 # two by one\n2 1 1 0", {0xFF000000, 0xFFFFFFFF}},
        {"grey.pgm", "P2 2 1 4 0 2", {0xFF000000, 0xFF7F7F7F}},
        {"colour.ppm", "P3 1 1 65535 65535 0 32768", {0xFFFF007F}},
    };
    for (const auto& c : cases) {
        WriteBytes(folder_ + "/" + c.name, Text(c.text));
        const Read read = ReadFile(folder_ + "/" + c.name);
        ASSERT_TRUE(read.picture) << c.name << ": " << gdi::LoadFailureText(read.why);
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < read.picture.height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(read.picture.Row(y));
            pixels.insert(pixels.end(), row, row + read.picture.width);
        }
        EXPECT_EQ(pixels, c.pixels) << c.name;
    }
}

// A picture whose side a movie's frame cannot take (over 32767 pixels) is
// refused when a folder is sized, from its header: a header alone, or one
// whose data would not even suffice, gives that reason and not "cut short".
TEST_F(ReadPictureTest, SidesLongerThanAMoviesAreRefusedFromTheHeader) {
    WriteBytes(folder_ + "/wide.png", GreyPng(32768, 2, 200));
    WriteBytes(folder_ + "/edge.png", GreyPng(2, 32767, 200));
    WriteBmpFile(folder_ + "/tall.bmp", PatternPicture(1, 40000, 1));
    WriteBytes(folder_ + "/stated.png", PngHeaderAlone(65536, 1024));
    WriteBytes(folder_ + "/stated.pgm", Text("P5\n40000 1\n255\n"));
    WriteBytes(folder_ + "/stated.tga", Targa(40000, 1, -1, {}));
    const struct {
        const char* name;
        gdi::LoadFailure why;
    } cases[] = {
        {"wide.png", gdi::LoadFailure::kSideTooLong},   {"tall.bmp", gdi::LoadFailure::kSideTooLong},
        {"stated.png", gdi::LoadFailure::kSideTooLong}, {"stated.pgm", gdi::LoadFailure::kSideTooLong},
        {"stated.tga", gdi::LoadFailure::kSideTooLong}, {"edge.png", gdi::LoadFailure::kNone},
    };
    for (const auto& c : cases) {
        const std::string path = folder_ + "/" + c.name;
        gdi::LoadFailure why = gdi::LoadFailure::kCannotOpen;
        const auto size = pictures::ReadPictureSize(path, &why);
        EXPECT_EQ(why, c.why) << c.name << ": " << gdi::LoadFailureText(why);
        EXPECT_EQ(size.has_value(), c.why == gdi::LoadFailure::kNone) << c.name;
        EXPECT_EQ(pictures::StatesLongerSideThanMovies(path), c.why != gdi::LoadFailure::kNone) << c.name;
    }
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
