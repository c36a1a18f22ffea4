#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "AviProbe.h"
#include "DngFiles.h"
#include "HeifFiles.h"
#include "MagickFiles.h"
#include "platform/pictures/HeifClaims.h"
#include "platform/pictures/Picture.h"
#include "platform/pictures/PictureFormats.h"
#include "platform/pictures/PictureSize.h"

namespace sw::testing {
namespace {

struct Read {
    gdi::Picture picture;
    gdi::LoadFailure why = gdi::LoadFailure::kNone;
};

Read Decode(const std::string& path) {
    Read read;
    read.picture = pictures::DecodePictureFile(path, &read.why);
    return read;
}

std::vector<uint8_t> Box(const char* type, std::vector<uint8_t> body) {
    const auto length = uint32_t(body.size() + 8);
    std::vector<uint8_t> box{uint8_t(length >> 24), uint8_t(length >> 16), uint8_t(length >> 8), uint8_t(length)};
    for (int i = 0; i < 4; ++i) box.push_back(uint8_t(type[i]));
    box.insert(box.end(), body.begin(), body.end());
    return box;
}

std::vector<uint8_t> Joined(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> joined;
    for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// A HEIF whose primary item is a grid of no tiles: its 'ispe' says 13 x
// 131081 pixels, within the cap, its descriptor a canvas of 9000 x 8000,
// over it, on sides libheif's one-length limit lets past.
std::vector<uint8_t> GridClaimingHugeCanvas() {
    const std::vector<uint8_t> full{0, 0, 0, 0};
    return Joined({
        Box("ftyp", {'h', 'e', 'i', 'c', 0, 0, 0, 0, 'm', 'i', 'f', '1', 'h', 'e', 'i', 'c'}),
        Box("meta", Joined({full,
                            Box("hdlr", Joined({full, {0, 0, 0, 0, 'p', 'i', 'c', 't'}, std::vector<uint8_t>(13)})),
                            Box("pitm", Joined({full, {0, 1}})),
                            Box("iinf", Joined({full, {0, 1},
                                                Box("infe", {2, 0, 0, 0, 0, 1, 0, 0, 'g', 'r', 'i', 'd', 0})})),
                            Box("iloc", {1, 0, 0, 0, 0x44, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 8}),
                            Box("idat", {0, 0, 0, 0, 9000 >> 8, 9000 & 255, 8000 >> 8, 8000 & 255}),
                            Box("iprp", Joined({Box("ipco", {Box("ispe", {0, 0, 0, 0, 0, 0, 0, 13, 0, 2, 0, 9})}),
                                                Box("ipma", {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0x81})}))})),
    });
}

class CameraPictures : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = MakeTempDirectory("camera"); }
    void TearDown() override {
        pictures::SetRawHalfSize(false);
        std::filesystem::remove_all(folder_);
    }

    std::string folder_;
};

// heif-enc's HEVC stills of smooth pictures, read back by ImageMagick:
// within 4 levels, for ImageMagick 6 turns libheif's YCbCr planes into RGB
// itself, with chroma up-sampling and rounding of its own. ImageMagick
// leaves out the alpha plane, so a picture with alpha, stored lossless, is
// held to its PNG source laid over black, within 2 levels (the rounding of
// the colour conversion and of laying it over black).
TEST_F(CameraPictures, HeifEncPicturesGiveImageMagicksPixels) {
    const struct {
        const char* name;
        const char* options;  // ImageMagick's, for heif-enc's PNG input
        const char* encoding;
        bool againstSource;
        int tolerance;
    } cases[] = {
        {"plasma.heic", "-seed 3 -size 38x24 plasma:fractal -blur 0x1", "-q 90", false, 4},
        {"odd.heic", "-seed 4 -size 37x23 plasma:fractal -blur 0x1", "-q 90", false, 4},
        {"alpha.heic", "-seed 5 -size 32x16 plasma:fractal -blur 0x1 -alpha set -channel A -fx 'i/w' +channel",
         "-L -p chroma=444", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string png = folder_ + "/source.png";
        const std::string heic = folder_ + "/" + c.name;
        Convert(std::string(c.options) + " -depth 8 '" + png + "'");
        const CommandResult made = RunCommand("heif-enc " + std::string(c.encoding) + " -o '" + heic + "' '" + png + "' 2>&1");
        ASSERT_EQ(made.status, 0) << made.out;
        const Read read = Decode(heic);
        ASSERT_TRUE(read.picture) << gdi::LoadFailureText(read.why);
        const Picture reference = ReadWithImageMagick(c.againstSource ? png : heic);
        EXPECT_LE(LargestDifference(FromDecoded(read.picture), reference), c.tolerance);
        const auto size = pictures::ReadPictureSize(heic);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, read.picture.width);
        EXPECT_EQ(size->height, read.picture.height);
    }
}

// A picture taken turned is stored as taken with boxes that say how to turn
// it: it comes out upright, the header's size too, as ImageMagick shows it
// (within 4 levels, as above).
TEST_F(CameraPictures, HeifRotationAndMirroringAreApplied) {
    const std::string png = folder_ + "/source.png";
    Convert("-seed 6 -size 40x24 plasma:fractal -blur 0x1 -depth 8 '" + png + "'");
    const Picture source = ReadWithImageMagick(png);
    const int orientations[] = {1, 2, 3, 6, 8};
    for (const int orientation : orientations) {
        SCOPED_TRACE("orientation " + std::to_string(orientation));
        const std::string heic = folder_ + "/turned" + std::to_string(orientation) + ".heic";
        WriteOrientedHeif(heic, source, orientation);
        const Read read = Decode(heic);
        ASSERT_TRUE(read.picture) << gdi::LoadFailureText(read.why);
        const bool turned = orientation >= 5;
        EXPECT_EQ(read.picture.width, turned ? 24 : 40);
        EXPECT_EQ(read.picture.height, turned ? 40 : 24);
        EXPECT_LE(LargestDifference(FromDecoded(read.picture), ReadWithImageMagick(heic)), 4);
        const auto size = pictures::ReadPictureSize(heic);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, read.picture.width);
        EXPECT_EQ(size->height, read.picture.height);
    }
}

// sRGB's curve from linear light (0 to 1) to 0 to 255.
int Srgb(double linear) {
    const double v = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return int(std::lround(255 * v));
}

// Four quarters: white (so developing maps white to 255), a warm orange,
// a mid grey and a blue; what each is in sRGB.
struct Patch {
    std::array<double, 3> linear;  // red, green, blue
};
const Patch kPatches[] = {{{1.0, 1.0, 1.0}}, {{0.8, 0.3, 0.05}}, {{0.2, 0.2, 0.2}}, {{0.05, 0.1, 0.6}}};

const Patch& PatchAt(int32_t x, int32_t y, int32_t width, int32_t height) {
    return kPatches[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
}

// Where a pixel of the stored picture lands, upright, for a TIFF
// orientation: 1 as stored, 3 half a turn, 6 a quarter turn right.
std::pair<int32_t, int32_t> Upright(int32_t x, int32_t y, int32_t width, int32_t height, int orientation) {
    if (orientation == 3) return {width - 1 - x, height - 1 - y};
    if (orientation == 6) return {height - 1 - y, x};
    return {x, y};
}

// Our own DNG (a Bayer sensor whose colours are linear sRGB's, white
// balance neutral): each quarter's colour comes out in sRGB, upright.
// Demosaicing blurs the quarters' edges, so the middles of the quarters
// are compared, within 6 levels (libraw's integer colour pipeline and the
// scaling that maps the sensor's white to 255). ImageMagick reads camera
// RAW files only through a dcraw program, which is not installed: the
// reference is the sRGB formula.
TEST_F(CameraPictures, DngIsDevelopedInSrgbUprightAtFullOrHalfSize) {
    constexpr int32_t kWidth = 64, kHeight = 48;
    const struct {
        int orientation;
        bool half;
    } cases[] = {{1, false}, {3, false}, {6, false}, {1, true}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("orientation " + std::to_string(c.orientation) + (c.half ? ", half" : ""));
        const std::string dng = folder_ + "/sensor.dng";
        WriteBytes(dng, MakeDng({kWidth, kHeight, uint16_t(c.orientation), [](int32_t x, int32_t y) {
                                     const Patch& patch = PatchAt(x, y, kWidth, kHeight);
                                     std::array<uint16_t, 3> cells{};
                                     for (size_t i = 0; i < 3; ++i) {
                                         cells[i] = uint16_t(std::lround(patch.linear[i] * 65535));
                                     }
                                     return cells;
                                 }}));
        pictures::SetRawHalfSize(c.half);
        const Read read = Decode(dng);
        ASSERT_TRUE(read.picture) << gdi::LoadFailureText(read.why);
        const int32_t scale = c.half ? 2 : 1;
        const bool turned = c.orientation == 6;
        const int32_t width = (turned ? kHeight : kWidth) / scale;
        const int32_t height = (turned ? kWidth : kHeight) / scale;
        ASSERT_EQ(read.picture.width, width);
        ASSERT_EQ(read.picture.height, height);
        const auto size = pictures::ReadPictureSize(dng);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, width);
        EXPECT_EQ(size->height, height);
        const Picture got = FromDecoded(read.picture);
        for (const auto& [x, y] : {std::pair{16, 12}, {48, 12}, {16, 36}, {48, 36}}) {
            const Patch& patch = PatchAt(x, y, kWidth, kHeight);
            const auto [ux, uy] = Upright(x, y, kWidth, kHeight, c.orientation);
            const uint8_t* bgr = got.At(ux / scale, uy / scale);
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_NEAR(bgr[2 - i], Srgb(patch.linear[i]), 6) << "channel " << i << " at " << x << "," << y;
            }
        }
    }
}

// Each failure says what is wrong with the file.
TEST_F(CameraPictures, RefusalsNameTheirReason) {
    const std::string heic = folder_ + "/whole.heic";
    Convert("-size 32x32 xc:orange '" + folder_ + "/orange.png'");
    ASSERT_EQ(RunCommand("heif-enc -q 50 -o '" + heic + "' '" + folder_ + "/orange.png'").status, 0);
    const std::vector<uint8_t> whole = ReadBytes(heic);
    const std::vector<uint8_t> dng = MakeDng({32, 32, 1, [](int32_t, int32_t) {
                                                  return std::array<uint16_t, 3>{9000, 9000, 9000};
                                              }});
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        gdi::LoadFailure why;
    } cases[] = {
        {"cut.heic", {whole.begin(), whole.begin() + whole.size() / 2}, gdi::LoadFailure::kCutShort},
        {"text.dng", {'n', 'o', ' ', 'r', 'a', 'w', ' ', 'h', 'e', 'r', 'e'}, gdi::LoadFailure::kNotAPicture},
        // dcraw's rule: no sensor of fewer than 22 cells a side
        {"tiny.dng", MakeDng({16, 16, 1, [](int32_t, int32_t) { return std::array<uint16_t, 3>{}; }}),
         gdi::LoadFailure::kUnsupportedForm},
        {"cut.dng", {dng.begin(), dng.begin() + std::ptrdiff_t(dng.size() * 3 / 4)}, gdi::LoadFailure::kCutShort},
        {"empty.nef", {}, gdi::LoadFailure::kEmpty},
        {"canvas.heic", GridClaimingHugeCanvas(), gdi::LoadFailure::kTooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder_ + "/" + c.name, c.bytes);
        const Read read = Decode(folder_ + "/" + c.name);
        EXPECT_FALSE(read.picture);
        EXPECT_EQ(read.why, c.why) << gdi::LoadFailureText(read.why);
    }
}

// The sizes held to the cap before libheif decodes are the ones the file
// claims, as heif-enc writes them: a small picture as a grid of one 64 x 64
// tile (the grid's canvas and 'ispe', the tile's 'ispe' and coded size), a
// larger one as one coded picture in whole blocks of 8 pixels.
TEST_F(CameraPictures, HeifClaimsAreReadFromTheFilesBoxes) {
    using Sizes = std::vector<std::pair<int32_t, int32_t>>;
    const struct {
        const char* size;
        Sizes claimed;
    } cases[] = {
        {"37x23", {{37, 23}, {37, 23}, {64, 64}, {64, 64}}},
        {"200x100", {{200, 100}, {200, 104}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string heic = folder_ + "/" + c.size + ".heic";
        Convert("-size " + std::string(c.size) + " xc:teal '" + folder_ + "/teal.png'");
        ASSERT_EQ(RunCommand("heif-enc -q 50 -o '" + heic + "' '" + folder_ + "/teal.png'").status, 0);
        const std::vector<uint8_t> bytes = ReadBytes(heic);
        Sizes claimed;
        for (const auto& size : pictures::detail::HeifClaimedSizes(bytes.data(), bytes.size())) {
            claimed.emplace_back(size.width, size.height);
        }
        std::sort(claimed.begin(), claimed.end());
        EXPECT_EQ(claimed, c.claimed);
        EXPECT_TRUE(pictures::detail::HeifClaimsWithinCap(bytes.data(), bytes.size()));
    }
    const std::vector<uint8_t> grid = GridClaimingHugeCanvas();
    EXPECT_FALSE(pictures::detail::HeifClaimsWithinCap(grid.data(), grid.size()));
}

// A folder's HEIF and RAW pictures are listed with the others.
TEST_F(CameraPictures, FolderListingsTakeTheirExtensions) {
    for (const char* name : {"a.HEIC", "b.heif", "c.dng", "d.CR2", "e.cr3", "f.nef", "g.arw", "h.orf",
                             "i.rw2", "j.raf", "k.txt"}) {
        std::ofstream(folder_ + "/" + name) << "x";
    }
    EXPECT_EQ(pictures::ListPictureFiles(folder_ + "/"),
              (std::vector<std::string>{"a.HEIC", "b.heif", "c.dng", "d.CR2", "e.cr3", "f.nef", "g.arw",
                                        "h.orf", "i.rw2", "j.raf"}));
}

}  // namespace
}  // namespace sw::testing
