#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "ContainerProbe.h"
#include "FileSizeLimit.h"
#include "FolderSnapshot.h"
#include "MagickFiles.h"
#include "Picture.h"

namespace sw::testing {
namespace {

// An odd size, so 4:2:0 codecs have to pad it.
constexpr int32_t kWidth = 641;
constexpr int32_t kHeight = 361;
constexpr int kPictures = 30;

// Movies in every container the output's extension (or --format) picks,
// made by the real program from the same 30 pictures and read back by
// other programs than ours.
class ContainerFormatsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new std::string(MakeTempDirectory("formats"));
        pictures_ = new std::vector<Picture>;
        std::filesystem::create_directory(*folder_ + "/pics");
        for (int i = 0; i < kPictures; ++i) {
            pictures_->push_back(SmoothPicture(kWidth, kHeight, uint32_t(i)));
            WriteBmpFile(PicturePath("pics", i), pictures_->back());
        }
    }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(*folder_);
        delete folder_;
        delete pictures_;
    }

    static std::string PicturePath(const std::string& folder, int i) {
        char name[32];
        std::snprintf(name, sizeof name, "/f%02d.bmp", i);
        return *folder_ + "/" + folder + name;
    }

    // Runs the program in the test folder; its status and standard error.
    static CommandResult Cli(const std::string& arguments) {
        return RunCommand("cd '" + *folder_ + "' && ('" STILLWEAVE_CLI "' -y " + arguments + ") 2>&1");
    }

    static std::string File(const std::string& name) { return *folder_ + "/" + name; }

    static std::string* folder_;
    static std::vector<Picture>* pictures_;
};

std::string* ContainerFormatsTest::folder_ = nullptr;
std::vector<Picture>* ContainerFormatsTest::pictures_ = nullptr;

enum class Reader { Ffmpeg, ImageMagick };

struct FormatCase {
    const char* output;
    const char* arguments;
    const char* codec;  // as ffprobe names it
    int width;          // the movie's frames: padded to even sides for 4:2:0
    int height;
    const char* rate;   // r_frame_rate, exactly
    double seconds;
    double minPsnr;     // dB; 100 is lossless
    Reader reader;      // ffmpeg cannot decode animated WebP
    bool gstreamer;     // whether this system's GStreamer has what plays it
};

const FormatCase kFormats[] = {
    {"movie.mp4", "", "h264", 642, 362, "25/1", 1.2, 38, Reader::Ffmpeg, true},
    {"movie.m4v", "--codec hevc --quality 70", "hevc", 642, 362, "25/1", 1.2, 38, Reader::Ffmpeg, true},
    {"movie.mkv", "--fps 30000/1001", "ffv1", 641, 361, "30000/1001", 1.001, 100, Reader::Ffmpeg, true},
    {"h264.mkv", "--codec h264 --ms 50", "h264", 642, 362, "20/1", 1.5, 38, Reader::Ffmpeg, true},
    {"movie.webm", "", "vp9", 642, 362, "25/1", 1.2, 37, Reader::Ffmpeg, true},
    {"av1.webm", "--codec av1", "av1", 642, 362, "25/1", 1.2, 37, Reader::Ffmpeg, true},
    {"movie.gif", "", "gif", 641, 361, "25/1", 1.2, 29, Reader::Ffmpeg, false},
    {"movie.apng", "--fps 30000/1001", "apng", 641, 361, "", 1.001, 100, Reader::Ffmpeg, true},
    {"movie.webp", "", "webp", 641, 361, "", 1.2, 100, Reader::ImageMagick, false},
    {"piped", "--format mp4 -o - > piped", "h264", 642, 362, "25/1", 1.2, 38, Reader::Ffmpeg, true},
};

TEST_F(ContainerFormatsTest, EachFormatHoldsThePicturesAtTheirRate) {
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.output);
        const bool piped = std::string(c.arguments).find("-o -") != std::string::npos;
        const CommandResult run =
            Cli("--dir pics " + std::string(c.arguments) + (piped ? "" : std::string(" ") + c.output));
        ASSERT_EQ(run.status, 0) << run.out;
        const bool padded = c.width != kWidth;
        EXPECT_EQ(run.out.find("needs even frame sizes") != std::string::npos, padded) << run.out;
        const std::string path = File(c.output);
        std::vector<Picture> frames;
        if (c.reader == Reader::Ffmpeg) {
            const StreamFacts facts = ProbeStream(path);
            EXPECT_EQ(facts.codec, c.codec);
            EXPECT_EQ(facts.width, c.width);
            EXPECT_EQ(facts.height, c.height);
            if (*c.rate) {
                EXPECT_EQ(facts.rate, c.rate);
            }
            EXPECT_EQ(facts.frames, kPictures);
            EXPECT_NEAR(facts.duration, c.seconds, 0.011);
            frames = DecodeAccurately(path, c.width, c.height);
        } else {
            frames = DecodeWithImageMagick(path, c.width, c.height);
            int hundredths = 0;
            for (int delay : AnimationDelays(path)) hundredths += delay;
            EXPECT_EQ(hundredths, int(std::lround(c.seconds * 100)));
        }
        ASSERT_EQ(frames.size(), size_t(kPictures));
        EXPECT_GE(MoviePsnr(frames, *pictures_), c.minPsnr);
        std::vector<Picture> shown;
        for (const Picture& frame : frames) shown.push_back(Crop(frame, 0, 0, kWidth, kHeight));
        const std::vector<double> got = ChannelMeans(shown);
        const std::vector<double> want = ChannelMeans(*pictures_);
        for (size_t channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(got[channel], want[channel], 1.5) << "channel " << channel;
        }
        if (c.gstreamer) {
            EXPECT_TRUE(PlaysInGStreamer(path));
        }
    }
}

// A picture held for several frames is sent to the encoder again for each
// of them, after the frames before it and before the next picture's.
TEST_F(ContainerFormatsTest, HeldPicturesRepeatTheirOwnFrame) {
    const struct {
        const char* output;
        const char* codec;
        int width;
        int height;
        double minPsnr;
    } cases[] = {
        {"held.mkv", "ffv1", kWidth, kHeight, 100},
        {"held.mp4", "h264", kWidth + 1, kHeight + 1, 38},
    };
    constexpr int kEvery = 3;
    std::vector<Picture> shown;
    for (int i = 0; i < kPictures; ++i) shown.push_back((*pictures_)[size_t(i / kEvery * kEvery)]);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const CommandResult run = Cli("--dir pics --every 3 --repeat 3 " + std::string(c.output));
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(ProbeStream(File(c.output)).codec, c.codec);
        const std::vector<Picture> frames = DecodeAccurately(File(c.output), c.width, c.height);
        ASSERT_EQ(frames.size(), shown.size());
        EXPECT_GE(MoviePsnr(frames, shown), c.minPsnr);
    }
}

// Matroska also holds what the AVI compressors make: each movie decodes to
// exactly the frames of the AVI the same compressor writes, at the frame's
// own size or padded to the compressor's size rule. (Small pictures: Cinepak
// takes its time.)
TEST_F(ContainerFormatsTest, MatroskaHoldsTheAviCompressorsFrames) {
    constexpr int kSmall = 8;
    std::filesystem::create_directory(File("small"));
    for (int i = 0; i < kSmall; ++i) WriteBmpFile(PicturePath("small", i), SmoothPicture(97, 61, uint32_t(i)));
    const struct {
        const char* arguments;
        const char* codec;  // as ffprobe names it
        int width;
        int height;
        bool gstreamer;     // GStreamer takes no QuickTime-labelled Cinepak
    } cases[] = {
        {"--codec CRAM --bpp 24", "msvideo1", 100, 64, true},
        {"--codec cvid --bpp 24", "cinepak", 100, 64, false},
        {"--codec DIB --bpp 24", "rawvideo", 97, 61, true},
        {"--codec MRLE", "msrle", 97, 61, true},
        {"--codec ZMBV --bpp 24", "zmbv", 97, 61, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const std::string arguments = std::string("--dir small ") + c.arguments;
        const CommandResult run = Cli(arguments + " catalogue.mkv");
        ASSERT_EQ(run.status, 0) << run.out;
        ASSERT_EQ(Cli(arguments + " catalogue.avi").status, 0);
        const StreamFacts facts = ProbeStream(File("catalogue.mkv"));
        EXPECT_EQ(facts.codec, c.codec);
        EXPECT_EQ(facts.width, c.width);
        EXPECT_EQ(facts.height, c.height);
        EXPECT_EQ(facts.rate, "25/1");
        EXPECT_EQ(facts.frames, kSmall);
        EXPECT_NEAR(facts.duration, 0.32, 0.011);
        const std::vector<Picture> frames = DecodeAccurately(File("catalogue.mkv"), c.width, c.height);
        ASSERT_EQ(frames.size(), size_t(kSmall));
        EXPECT_TRUE(frames == DecodeAccurately(File("catalogue.avi"), c.width, c.height));
        if (c.gstreamer) {
            EXPECT_TRUE(PlaysInGStreamer(File("catalogue.mkv")));
        }
    }
}

// A compressor the format cannot hold, and uncompressed 8-bit frames (whose
// palette Matroska's readers lose), are refused before anything is written.
TEST_F(ContainerFormatsTest, CompressorsMatroskaCannotHoldAreRefused) {
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--codec DIB --bpp 8 refused.mkv", "DIB writes 24-bit frames only into a Matroska video, not 8-bit."},
        {"--codec CRAM refused.mp4", "CRAM cannot be written into an MP4 video"},
        {"--codec QQQ refused.mkv",
         "choose one of: ffv1, h264, hevc, vp9, av1, or the code of an installed compressor."},
        {"--codec CRAM --quality 50 refused.mkv", "--quality does not apply to MS Video 1, which takes no quality"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandResult run = Cli(std::string("--dir pics ") + c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_FALSE(std::filesystem::exists(File("refused.mkv")));
        EXPECT_FALSE(std::filesystem::exists(File("refused.mp4")));
    }
}

// A browser starts playing an MP4 before the download ends only when the
// index (moov) comes before the frames (mdat).
TEST_F(ContainerFormatsTest, Mp4IndexComesBeforeTheFrames) {
    ASSERT_EQ(Cli("--dir pics front.mp4").status, 0);
    std::vector<std::string> order;
    for (const auto& [atom, offset] : TopLevelAtoms(File("front.mp4"))) {
        if (atom == "moov" || atom == "mdat") order.push_back(atom);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"moov", "mdat"}));
}

// GIF counts hundredths of a second: the rounding is carried from frame to
// frame so the movie's length is right, and the loop count is what was asked.
TEST_F(ContainerFormatsTest, GifDelaysAddUpAndTheLoopCountIsKept) {
    const struct {
        const char* arguments;
        std::vector<int> firstDelays;
        int total;                // hundredths of a second for the 30 frames
        std::optional<int> loop;  // the NETSCAPE block's count; none plays once
    } cases[] = {
        {"", {4, 4, 4, 4}, 120, 0},
        {"--ms 33", {3, 4, 3, 3}, 99, 0},
        {"--fps 30000/1001 --loop 1", {3, 4, 3, 3}, 100, std::nullopt},
        {"--ms 25 --loop 3", {3, 2, 3, 2}, 75, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandResult run = Cli(std::string("--dir pics ") + c.arguments + " timed.gif");
        ASSERT_EQ(run.status, 0) << run.out;
        const std::vector<int> delays = AnimationDelays(File("timed.gif"));
        ASSERT_EQ(delays.size(), size_t(kPictures));
        EXPECT_EQ(std::vector<int>(delays.begin(), delays.begin() + 4), c.firstDelays);
        int total = 0;
        for (int delay : delays) total += delay;
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(GifLoopCount(File("timed.gif")), c.loop);
    }
}

// AVI stays our own writer's, byte for byte, for names ending in .avi and
// for names without an extension: the hashes are of the movies the program
// wrote from these pictures before it wrote other formats (ordered dithering:
// before it shared each frame's rows between two threads).
TEST_F(ContainerFormatsTest, AviIsWrittenExactlyAsBefore) {
    const struct {
        const char* arguments;
        const char* sha256;
    } cases[] = {
        {"", "8d09348e48d2f687d93221e2d54d1159aa0c99d1073801bee495b756d470a77e"},
        {"--bpp 24", "aba4ede7dd09785d6da53a9b7b3d8e2c2a2368e269b3e2eb6a4fabc4cfe80fc6"},
        {"--palette optimal --dither fs", "dffb7fea839a56385054ce28e430a50827b5d67acfd26341d27dd9906f6a8917"},
        {"--palette optimal --dither ordered", "02c2ce8c3b01d37b8ce8b3a6cc4e5f66a1b45d2e6d5804fcb99353049d69a06b"},
        {"--palette websafe --dither ordered", "3534cd40c105c45b8667ae94b3c8174b048c34f42a05bd88507882bb6b34c7b8"},
    };
    std::filesystem::create_directory(File("avi"));
    std::filesystem::create_directory(File("bare"));
    for (const auto& c : cases) {
        for (const char* output : {"avi/movie.avi", "bare/movie"}) {
            SCOPED_TRACE(std::string(output) + " " + c.arguments);
            ASSERT_EQ(Cli(std::string("--dir pics ") + c.arguments + " " + output).status, 0);
            EXPECT_EQ(RunCommand("sha256sum '" + File(output) + "' | cut -c1-64").out,
                      std::string(c.sha256) + "\n");
        }
    }
}

// --quality reaches the AVI compressors that take one (Motion JPEG here):
// its default quality is the movie written without it, byte for byte, and
// lower qualities make smaller frames that keep less of the pictures.
TEST_F(ContainerFormatsTest, QualityReachesMotionJpeg) {
    const auto made = [](const std::string& arguments, const std::string& output) {
        const CommandResult run =
            Cli("--dir pics --bpp 24 --codec MJPG --name movie " + arguments + " " + output);
        EXPECT_EQ(run.status, 0) << run.out;
        return ReadBytes(File(output));
    };
    const std::vector<uint8_t> usual = made("", "usual.avi");
    EXPECT_EQ(made("--quality 85", "q85.avi"), usual);
    const std::vector<uint8_t> low = made("--quality 20", "q20.avi");
    const std::vector<uint8_t> high = made("--quality 100", "q100.avi");
    EXPECT_LT(low.size(), usual.size() / 2);
    EXPECT_GT(high.size(), usual.size());
    const double lowPsnr = MoviePsnr(DecodeAccurately(File("q20.avi"), kWidth, kHeight), *pictures_);
    const double usualPsnr = MoviePsnr(DecodeAccurately(File("usual.avi"), kWidth, kHeight), *pictures_);
    EXPECT_LT(lowPsnr + 3, usualPsnr);
    // In Matroska too, with the same frames.
    made("--quality 20", "q20.mkv");
    EXPECT_TRUE(DecodeAccurately(File("q20.mkv"), kWidth, kHeight) ==
                DecodeAccurately(File("q20.avi"), kWidth, kHeight));
}

// An output named for no format is refused before anything is written; with
// --format avi it is the AVI it always was.
TEST_F(ContainerFormatsTest, AnUnknownExtensionIsRefusedUnlessAFormatIsGiven) {
    const CommandResult refused = Cli("--dir pics clip.mov");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.out.find("no movie format has the extension .mov of clip.mov; end the name in .avi"),
              std::string::npos) << refused.out;
    EXPECT_FALSE(std::filesystem::exists(File("clip.mov")));
    const CommandResult run = Cli("--format avi --dir pics clip.mov");
    EXPECT_EQ(run.status, 0) << run.out;
    const std::vector<uint8_t> bytes = ReadBytes(File("clip.mov"));
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "AVI ");
}

// APNG holds each delay as a fraction: 30000/1001 frames a second stays
// exact, frame after frame.
TEST_F(ContainerFormatsTest, ApngDelaysAreExactFractions) {
    ASSERT_EQ(Cli("--dir pics --fps 30000/1001 exact.apng").status, 0);
    const std::vector<std::pair<int, int>> delays = ApngDelays(File("exact.apng"));
    ASSERT_EQ(delays.size(), size_t(kPictures));
    for (const auto& delay : delays) EXPECT_EQ(delay, std::make_pair(1001, 30000));
}

// A run that fails part way (a damaged picture among good ones) leaves the
// earlier movie byte for byte and nothing else behind, in every format.
TEST_F(ContainerFormatsTest, AFailedRunKeepsTheEarlierMovie) {
    std::filesystem::create_directory(File("broken"));
    for (int i = 0; i < 6; ++i) {
        std::filesystem::copy_file(PicturePath("pics", i), PicturePath("broken", i),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    WriteBytes(PicturePath("broken", 4), {'B', 'M', 1, 2, 3});
    for (const char* output : {"kept.mp4", "kept.mkv", "kept.webm", "kept.gif", "kept.apng", "kept.webp"}) {
        SCOPED_TRACE(output);
        ASSERT_EQ(Cli(std::string("--dir pics ") + output).status, 0);
        const FolderSnapshot before = SnapshotOf(*folder_);
        const CommandResult run = Cli(std::string("--dir broken ") + output);
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_TRUE(SnapshotOf(*folder_) == before);
    }
}

// The encoder writes on a thread of its own: a write that fails there (a
// full disk, here a file size limit the program inherits) must reach the
// run, neither ending the program nor leaving it waiting, and end it with the
// system's reason while the earlier movie stays as it was.
TEST_F(ContainerFormatsTest, AFullDiskEndsTheRunWithItsReasonAndKeepsTheEarlierMovie) {
    for (const char* output : {"full.mp4", "full.mkv", "full.gif"}) {
        SCOPED_TRACE(output);
        ASSERT_EQ(Cli(std::string("--dir pics ") + output).status, 0);
        const FolderSnapshot before = SnapshotOf(*folder_);
        CommandResult run;
        {
            const FileSizeLimit full(16 << 10);
            run = Cli(std::string("--dir pics ") + output);
        }
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.out.find("File too large"), std::string::npos) << run.out;
        EXPECT_TRUE(SnapshotOf(*folder_) == before);
    }
}

}  // namespace
}  // namespace sw::testing
