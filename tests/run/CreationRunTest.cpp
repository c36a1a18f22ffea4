#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "AviProbe.h"
#include "FileSizeLimit.h"
#include "FolderSnapshot.h"
#include "MagickFiles.h"
#include "Picture.h"
#include "avi/cStillweave.h"
#include "gdi/cBmp.h"
#include "movie/AviMovie.h"
#include "palette/cPalette.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/PixelStoreSeam.h"
#include "run/CreationRun.h"
#include "sequencer/FrameSequencer.h"

namespace sw::testing {
namespace {

namespace fs = std::filesystem;
using State = CreationRun::State;

class CreationRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTempDirectory("run");
        MakePictures("few", 2, 8);
        MakePictures("pics", 5, 8);
        MakePictures("big", 4, 320);  // frames large enough to go straight to the disk
        MakePictures("bad", 2, 8);
        std::ofstream(PathOf("bad/f1.bmp"), std::ios::trunc) << "no picture";
        MakePictures("short", 4, 8);  // the third needs more memory than a shortage leaves
        WriteBmpFile(PathOf("short/f3.bmp"), PatternPicture(200, 200, 3));
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }

    void MakePictures(const std::string& name, int count, int side) {
        fs::create_directory(PathOf(name));
        for (int i = 1; i <= count; ++i) {
            WriteBmpFile(PathOf(name) + "/f" + std::to_string(i) + ".bmp",
                         PatternPicture(side, side, uint32_t(i + side)));
        }
    }

    static void Configure(cStillweave& writer, const std::string& output) {
        writer.SetFilename(output);
        writer.SetName("run");
        writer.SetFrameDuration(40);
        writer.SetbitsPerPixel(24);
        writer.SetVideoHandlerFourCC(cStillweave::FourCCFromString("DIB "));
        auto palette = std::make_shared<cPalette>();
        palette->CreateWebSafe();
        writer.SetPalette(palette);
    }

    // A whole run from a folder of pictures, as the command line drives it.
    static State RunToTheEnd(CreationRun& run) {
        for (bool going = run.Start(); going; going = run.Step()) {
        }
        return run.Outcome();
    }

    State MakeMovie(const std::string& pictures, const std::string& output) {
        cStillweave writer;
        Configure(writer, output);
        FrameSequencer sequencer = FrameSequencer::ForDirectory(PathOf(pictures));
        CreationRun run(writer, sequencer);
        return RunToTheEnd(run);
    }

    std::string folder_;
};

struct FailureCase {
    const char* what;
    std::function<void(cStillweave&)> breakSettings;
    const char* pictures;
    rlim_t fileSizeLimit;  // 0: none
    size_t memoryShortageFrom;  // 0: none; else no new picture memory of this many bytes
    int cancelAfterSteps;  // -1: never
    State outcome;
    const char* failure;  // null: not checked
};

const FailureCase kFailureCases[] = {
    {"format refused",
     [](cStillweave& w) {
         w.SetVideoHandlerFourCC(cStillweave::FourCCFromString("MJPG"));
         w.SetbitsPerPixel(8);
     },
     "pics", 0, 0, -1, State::Failed, "Failed to set compressed AVI stream format"},
    {"compressor not installed",
     [](cStillweave& w) { w.SetVideoHandlerFourCC(cStillweave::FourCCFromString("QQQQ")); },
     "pics", 0, 0, -1, State::Failed, "Failed to create compressed AVI stream"},
    {"name too long", [](cStillweave& w) { w.SetName(std::string(65, 'n')); }, "pics", 0, 0, -1,
     State::Failed, "Subscript out of range"},
    {"a frame write fails on a full disk", [](cStillweave&) {}, "big", 700 << 10, 0, -1,
     State::Failed, "Failed to add image to the AVI Stream."},
    {"completing the file fails on a full disk", [](cStillweave&) {}, "pics", 2 << 10, 0, -1,
     State::Failed, "Path/File access error"},
    {"an unreadable first picture", [](cStillweave&) {}, "bad", 0, 0, -1, State::Failed,
     "/bad/f1.bmp cannot be read as a bitmap: the file is not a bitmap"},
    {"no memory for a picture midway", [](cStillweave&) {}, "short", 0, 100 << 10, -1,
     State::Failed, "/short/f3.bmp cannot be read as a bitmap: there is not enough memory to load it"},
    {"cancelled half-way", [](cStillweave&) {}, "pics", 0, 0, 2, State::Cancelled, ""},
};

// Whatever ends a run early, the movie at the output path before it stays as
// it was, byte for byte, and the run leaves no file behind: written straight
// to the path and through a symbolic link to a movie in another folder.
TEST_F(CreationRunTest, AnEarlierMovieSurvivesEveryRunThatDoesNotFinish) {
    fs::create_directory(PathOf("sub"));
    ASSERT_EQ(MakeMovie("few", PathOf("out.avi")), State::Done);
    ASSERT_EQ(MakeMovie("few", PathOf("sub/real.avi")), State::Done);
    fs::create_symlink("sub/real.avi", PathOf("link.avi"));
    for (const char* output : {"out.avi", "link.avi"}) {
        for (const FailureCase& c : kFailureCases) {
            SCOPED_TRACE(std::string(c.what) + " into " + output);
            const FolderSnapshot before = SnapshotOf(folder_);
            cStillweave writer;
            Configure(writer, PathOf(output));
            c.breakSettings(writer);
            FrameSequencer sequencer = FrameSequencer::ForDirectory(PathOf(c.pictures));
            CreationRun run(writer, sequencer);
            {
                std::optional<FileSizeLimit> limit;
                if (c.fileSizeLimit != 0) limit.emplace(c.fileSizeLimit);
                std::optional<gdi::PixelStoreShortage> shortage;
                if (c.memoryShortageFrom != 0) {
                    gdi::DropKeptPixelStores();  // no kept block stands in for new memory
                    shortage.emplace(c.memoryShortageFrom);
                }
                int steps = 0;
                for (bool going = run.Start(); going; going = run.Step()) {
                    if (++steps > c.cancelAfterSteps && c.cancelAfterSteps >= 0) run.Cancel();
                }
            }
            EXPECT_EQ(run.Outcome(), c.outcome);
            if (c.failure) {
                // The description, or the words naming the file; a system
                // reason follows on a line of its own.
                EXPECT_NE(run.Failure().find(c.failure), std::string::npos) << run.Failure();
                EXPECT_EQ(run.Failure().find('\n') != std::string::npos, c.fileSizeLimit != 0)
                    << run.Failure();
            }
            EXPECT_FALSE(writer.IsOpen());
            EXPECT_TRUE(SnapshotOf(folder_) == before);
        }
    }
}

TEST_F(CreationRunTest, AFinishedRunReplacesTheEarlierMovieAndKeepsItsPermissions) {
    ASSERT_EQ(MakeMovie("few", PathOf("out.avi")), State::Done);
    fs::permissions(PathOf("out.avi"), fs::perms(0640));
    FolderSnapshot expected = SnapshotOf(folder_);
    ASSERT_EQ(MakeMovie("pics", PathOf("out.avi")), State::Done);
    const FolderSnapshot after = SnapshotOf(folder_);
    EXPECT_NE(after.at("out.avi"), expected.at("out.avi"));
    expected["out.avi"] = after.at("out.avi");
    EXPECT_TRUE(after == expected);  // nothing else changed, nothing left behind
    EXPECT_EQ(DecodeWithFfmpeg(PathOf("out.avi"), 8, 8).size(), 5u);
    EXPECT_EQ(fs::status(PathOf("out.avi")).permissions(), fs::perms(0640));
}

// As editors do: the link stays, the file it points to is replaced in its
// own folder, and a link to nothing yet gets its file.
TEST_F(CreationRunTest, ALinkAtTheOutputKeepsPointingAtTheNewMovie) {
    fs::create_directory(PathOf("sub"));
    ASSERT_EQ(MakeMovie("few", PathOf("sub/real.avi")), State::Done);
    fs::create_symlink("sub/real.avi", PathOf("link.avi"));
    fs::create_symlink(PathOf("sub/new.avi"), PathOf("dangling.avi"));
    ASSERT_EQ(MakeMovie("pics", PathOf("link.avi")), State::Done);
    ASSERT_EQ(MakeMovie("few", PathOf("dangling.avi")), State::Done);
    EXPECT_EQ(fs::read_symlink(PathOf("link.avi")), "sub/real.avi");
    EXPECT_EQ(DecodeWithFfmpeg(PathOf("sub/real.avi"), 8, 8).size(), 5u);
    EXPECT_TRUE(fs::is_symlink(PathOf("dangling.avi")));
    EXPECT_EQ(DecodeWithFfmpeg(PathOf("sub/new.avi"), 8, 8).size(), 2u);
    EXPECT_TRUE(HiddenFilesIn(folder_).empty());
    EXPECT_TRUE(HiddenFilesIn(PathOf("sub")).empty());
}

// While runs go on, each writes its own hidden temporary file and the output
// path keeps the earlier movie; the last run to finish leaves its movie.
TEST_F(CreationRunTest, RunsWriteHiddenUniqueTemporaryFilesUntilTheyFinish) {
    ASSERT_EQ(MakeMovie("few", PathOf("out.avi")), State::Done);
    const FolderSnapshot before = SnapshotOf(folder_);
    cStillweave firstWriter, secondWriter;
    Configure(firstWriter, PathOf("out.avi"));
    Configure(secondWriter, PathOf("out.avi"));
    FrameSequencer firstFrames = FrameSequencer::ForDirectory(PathOf("pics"));
    FrameSequencer secondFrames = FrameSequencer::ForDirectory(PathOf("big"));
    CreationRun first(firstWriter, firstFrames), second(secondWriter, secondFrames);
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(second.Start());
    const auto temporaries = HiddenFilesIn(folder_);
    ASSERT_EQ(temporaries.size(), 2u);
    for (const auto& [name, path] : temporaries) {
        EXPECT_EQ(name.rfind(".out.avi.stillweave-", 0), 0u) << name;
        EXPECT_EQ(name.substr(name.size() - 4), ".tmp") << name;
    }
    EXPECT_EQ(SnapshotOf(folder_).at("out.avi"), before.at("out.avi"));
    while (first.Step()) {
    }
    EXPECT_EQ(DecodeWithFfmpeg(PathOf("out.avi"), 8, 8).size(), 5u);
    while (second.Step()) {
    }
    EXPECT_EQ(second.Outcome(), State::Done);
    EXPECT_EQ(DecodeWithFfmpeg(PathOf("out.avi"), 320, 320).size(), 4u);
    EXPECT_TRUE(HiddenFilesIn(folder_).empty());
}

TEST_F(CreationRunTest, ProgressCountsFramesAndEstimatesTheTimeLeft) {
    cStillweave writer;
    Configure(writer, PathOf("out.avi"));
    FrameSequencer sequencer = FrameSequencer::ForDirectory(PathOf("pics"));
    CreationRun run(writer, sequencer);
    EXPECT_FALSE(run.SecondsLeft());
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.FrameTotal(), 5);
    EXPECT_EQ(run.FramesDone(), 1);
    EXPECT_FALSE(run.FramesPerSecond());  // the first frame also opened the file
    for (int32_t done = 2; done <= 5; ++done) {
        ASSERT_TRUE(run.Step());
        EXPECT_EQ(run.FramesDone(), done);
    }
    ASSERT_TRUE(run.SecondsLeft());
    EXPECT_EQ(*run.SecondsLeft(), 0.0);
    EXPECT_FALSE(run.Step());
    EXPECT_EQ(run.Outcome(), State::Done);
    EXPECT_FALSE(run.Step());  // finished: nothing more happens
}

// The AVI writer behind the run's interface, noting how many frames reach it
// already mapped onto the palette by the loading threads.
class NotingMovie : public MovieWriter {
public:
    explicit NotingMovie(cStillweave& writer) : movie_(writer) {}
    void SetExactFrameRate(const avi::FrameRate& rate) override { movie_.SetExactFrameRate(rate); }
    void StreamCreate(cBmp& firstImage) override { movie_.StreamCreate(firstImage); }
    void StreamAdd(cBmp& image) override {
        gdi::BITMAP facts;
        gdi::GetObject(image.hBmp(), sizeof facts, &facts);
        if (facts.bmBitsPixel == 8) ++mappedFrames;
        movie_.StreamAdd(image);
    }
    void StreamRepeat() override { movie_.StreamRepeat(); }
    void StreamClose() override { movie_.StreamClose(); }
    void StreamDiscard() override { movie_.StreamDiscard(); }
    int32_t Width() const override { return movie_.Width(); }
    int32_t Height() const override { return movie_.Height(); }
    std::function<void(gdi::Picture&)> PictureMapping() override { return movie_.PictureMapping(); }

    int mappedFrames = 0;

private:
    AviMovie movie_;
};

std::shared_ptr<cPalette> PaletteOf(const std::vector<gdi::RGBQUAD>& entries) {
    auto palette = std::make_shared<cPalette>();
    if (entries.empty()) {
        palette->CreateWebSafe();
    } else {
        palette->CopyFromRGBQuads(entries);
    }
    return palette;
}

// Frames that the loading threads map onto the palette, several at once, are
// the very frames the writer makes from the same pictures one after another:
// nearest colours over the section's whole table (a short palette's unused
// entries are black and can be nearest), each frame's error diffusion
// starting afresh, rows padded to 4 bytes keeping zeros, and the answers
// shared between threads the same answers. A picture of another size stays
// the writer's to map.
TEST_F(CreationRunTest, FramesMappedWhileLoadingAreTheFramesTheWriterMaps) {
    const std::vector<gdi::RGBQUAD> noBlack{{30, 40, 200, 0}, {200, 60, 30, 0}};
    struct Case {
        quantise::Dithering dithering;
        int32_t width, height;
        std::vector<gdi::RGBQUAD> palette;  // empty: websafe
        bool otherSize = false;             // one picture not of the frame's size
    };
    const Case cases[] = {{quantise::Dithering::FloydSteinberg, 37, 23, {}},
                          {quantise::Dithering::FloydSteinberg, 64, 48, {}},
                          {quantise::Dithering::Ordered, 37, 23, {}},
                          {quantise::Dithering::None, 37, 23, {}},
                          {quantise::Dithering::None, 64, 48, {}, true},
                          {quantise::Dithering::None, 37, 23, noBlack}};
    constexpr int kPictures = 8;
    for (size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE("case " + std::to_string(n));
        const std::string pictures = PathOf("d" + std::to_string(n));
        fs::create_directory(pictures);
        for (int i = 1; i <= kPictures; ++i) {
            const bool other = c.otherSize && i == 5;
            WriteBmpFile(pictures + "/f" + std::to_string(i) + ".bmp",
                         SmoothPicture(other ? c.width / 2 : c.width, other ? c.height + 5 : c.height, uint32_t(i)));
        }
        const auto configure = [&](cStillweave& writer, const std::string& output) {
            Configure(writer, output);
            writer.SetbitsPerPixel(8);
            writer.SetDithering(c.dithering);
            writer.SetPalette(PaletteOf(c.palette));
        };
        cStillweave loaded;
        configure(loaded, PathOf("loaded.avi"));
        NotingMovie noting(loaded);
        FrameSequencer sequencer = FrameSequencer::ForDirectory(pictures);
        CreationRun run(noting, sequencer);
        for (bool going = run.Start(); going; going = run.Step()) {
        }
        ASSERT_EQ(run.Outcome(), State::Done) << run.Failure();
        // The loader runs at most two pictures ahead of the writer: the
        // pictures of the frame's size after those come mapped.
        EXPECT_GE(noting.mappedFrames, kPictures - 3 - int(c.otherSize));

        cStillweave alone;
        configure(alone, PathOf("alone.avi"));
        for (int i = 1; i <= kPictures; ++i) {
            cBmp picture;
            picture.Load(pictures + "/f" + std::to_string(i) + ".bmp");
            if (i == 1) {
                alone.StreamCreate(picture);
            } else {
                alone.StreamAdd(picture);
            }
        }
        alone.StreamClose();
        EXPECT_TRUE(ReadBytes(PathOf("loaded.avi")) == ReadBytes(PathOf("alone.avi")));
    }
}

TEST_F(CreationRunTest, AnEmptySourceOpensNothing) {
    fs::create_directory(PathOf("empty"));
    EXPECT_EQ(MakeMovie("empty", PathOf("out.avi")), State::NoFrames);
    EXPECT_FALSE(fs::exists(PathOf("out.avi")));
    EXPECT_TRUE(HiddenFilesIn(folder_).empty());
}

}  // namespace
}  // namespace sw::testing
