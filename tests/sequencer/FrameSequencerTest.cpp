#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "Picture.h"
#include "gdi/cBmp.h"
#include "gdi/cMemDC.h"
#include "platform/runtime/Error.h"
#include "platform/gdi/Gdi.h"
#include "platform/runtime/Error.h"
#include "sequencer/FrameSequencer.h"

namespace sw::testing {
namespace {

// Every frame the sequencer gives, as pictures.
std::vector<Picture> AllFrames(FrameSequencer& sequencer) {
    std::vector<Picture> frames;
    for (int32_t n = 1;; ++n) {
        const std::unique_ptr<cBmp> frame = sequencer.GetFrame(n);
        if (!frame) break;
        frames.push_back(ReadBitmap(*frame));
    }
    return frames;
}

TEST(StripSequencer, CellsComeRowByRowFromTheTopLeft) {
    const struct {
        int32_t width, height, cellsX, cellsY, cellWidth, cellHeight;
    } cases[] = {
        {300, 100, 3, 1, 100, 100},
        {100, 100, 3, 3, 33, 33},  // the last column and row belong to
                                   // no cell
        {20, 10, 2, 2, 10, 5},
        {7, 1, 7, 1, 1, 1},
        {9, 9, 1, 1, 9, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " in " +
                     std::to_string(c.cellsX) + "x" + std::to_string(c.cellsY));
        const Picture strip = PatternPicture(c.width, c.height, 7);
        FrameSequencer sequencer = FrameSequencer::ForStrip(MakeBitmap(strip), c.cellsX, c.cellsY);
        EXPECT_EQ(sequencer.FrameCount(), c.cellsX * c.cellsY);
        const std::vector<Picture> frames = AllFrames(sequencer);
        EXPECT_EQ(sequencer.CellWidth(), c.cellWidth);
        EXPECT_EQ(sequencer.CellHeight(), c.cellHeight);
        ASSERT_EQ(int32_t(frames.size()), c.cellsX * c.cellsY);
        for (int32_t n = 0; n < int32_t(frames.size()); ++n) {
            const Picture cell = Crop(strip, (n % c.cellsX) * c.cellWidth,
                                      (n / c.cellsX) * c.cellHeight, c.cellWidth, c.cellHeight);
            EXPECT_TRUE(frames[size_t(n)] == cell) << "frame " << n + 1;
        }
    }
}

TEST(StripSequencer, StripsThatGiveNoWholeCellYieldNothing) {
    const struct {
        std::shared_ptr<cBmp> strip;
        int32_t cellsX, cellsY;
    } cases[] = {
        {std::make_shared<cBmp>(), 1, 1},             // a strip that did not load
        {nullptr, 1, 1},                              // no strip at all
        {MakeBitmap(PatternPicture(2, 8, 1)), 3, 1},  // narrower than its cells
        {MakeBitmap(PatternPicture(8, 2, 1)), 1, 3},  // lower than its cells
        {MakeBitmap(PatternPicture(8, 8, 1)), 0, 2},
        {MakeBitmap(PatternPicture(8, 8, 1)), 2, -1},
    };
    for (const auto& c : cases) {
        FrameSequencer sequencer = FrameSequencer::ForStrip(c.strip, c.cellsX, c.cellsY);
        EXPECT_EQ(sequencer.FrameCount(), 0);
        EXPECT_EQ(sequencer.GetFrame(1), nullptr);
        EXPECT_EQ(sequencer.GetFrame(2), nullptr);
    }
}

TEST(StripSequencer, FrameOneStartsAgainAndTheSourceDCIsLeftFree) {
    const Picture strip = PatternPicture(4, 2, 3);
    const auto stripBitmap = MakeBitmap(strip);
    auto sourceDC = std::make_shared<cMemDC>();
    sourceDC->Create();
    const size_t liveBefore = gdi::LiveObjectCount();
    {
        FrameSequencer sequencer = FrameSequencer::ForStrip(stripBitmap, 2, 1, sourceDC);
        EXPECT_TRUE(ReadBitmap(*sequencer.GetFrame(1)) == Crop(strip, 0, 0, 2, 2));
        EXPECT_TRUE(ReadBitmap(*sequencer.GetFrame(2)) == Crop(strip, 2, 0, 2, 2));
        EXPECT_TRUE(ReadBitmap(*sequencer.GetFrame(1)) == Crop(strip, 0, 0, 2, 2));
        EXPECT_TRUE(ReadBitmap(*sequencer.Next()) == Crop(strip, 2, 0, 2, 2));
        EXPECT_EQ(sequencer.Position(), 2);
        EXPECT_EQ(sequencer.Next(), nullptr);

        // Between frames the strip is selected nowhere: another DC takes it.
        cMemDC other;
        other.Create();
        other.SelectObject(stripBitmap);
        auto target = MakeBitmap(PatternPicture(4, 2, 9));
        cMemDC targetDC;
        targetDC.Create();
        targetDC.SelectObject(target);
        other.PaintPicture(targetDC.hdc());
        targetDC.UnselectObject();
        EXPECT_TRUE(ReadBitmap(*target) == strip);
    }
    EXPECT_EQ(gdi::LiveObjectCount(), liveBefore);  // nothing of the frames stays
}

class DirectorySequencerTest : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = MakeTempDirectory("sequencer"); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    Picture AddImage(const std::string& name, uint32_t seed, int32_t width = 3,
                     int32_t height = 2) {
        const Picture picture = PatternPicture(width, height, seed);
        WriteBmpFile(folder_ + "/" + name, picture);
        return picture;
    }

    std::string folder_;
};

TEST_F(DirectorySequencerTest, EveryBitmapFileInNaturalOrderAndNothingElse) {
    const Picture a = AddImage("frame10.bmp", 1);
    const Picture b = AddImage("Frame2.BMP", 2);
    const Picture c = AddImage("frame1.bmp", 3, 5, 4);  // sizes may differ
    std::filesystem::create_directory(folder_ + "/d.bmp");
    AddImage(".hidden.bmp", 4);
    AddImage("notes.bmp.txt", 5);
    std::ofstream(folder_ + "/broken.bmp") << "not a bitmap";

    FrameSequencer sequencer = FrameSequencer::ForDirectory(folder_);
    EXPECT_EQ(sequencer.FrameCount(), 4);
    // broken.bmp is listed and comes first: it stops the run by name, never
    // passing as an empty frame.
    try {
        sequencer.GetFrame(1);
        ADD_FAILURE() << "an unreadable frame was given";
    } catch (const Error& error) {
        EXPECT_EQ(error.Number(), 481);
        EXPECT_EQ(error.Source(), "stillweave.FrameSequencer");
        EXPECT_EQ(error.Description(),
                  folder_ + "/broken.bmp cannot be read as a bitmap: the file is not a bitmap");
    }
    std::vector<Picture> rest;
    while (const auto frame = sequencer.Next()) rest.push_back(ReadBitmap(*frame));
    ASSERT_EQ(rest.size(), 3u);
    EXPECT_TRUE(rest[0] == c);
    EXPECT_TRUE(rest[1] == b);
    EXPECT_TRUE(rest[2] == a);
}

TEST_F(DirectorySequencerTest, TheListingIsTakenOncePerRun) {
    AddImage("a.bmp", 1);
    FrameSequencer sequencer = FrameSequencer::ForDirectory(folder_ + "/");
    ASSERT_NE(sequencer.GetFrame(1), nullptr);
    const Picture late = AddImage("b.bmp", 2);
    EXPECT_EQ(sequencer.GetFrame(2), nullptr);  // not in the listing of this run
    EXPECT_EQ(sequencer.FrameCount(), 1);
    ASSERT_NE(sequencer.GetFrame(1), nullptr);  // a new run lists again
    const auto second = sequencer.GetFrame(2);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(ReadBitmap(*second) == late);
}

TEST_F(DirectorySequencerTest, FramesReadAheadComeInOrderAndABrokenFileStopsByName) {
    // More files than are read ahead, a broken one among them; runs that end
    // early, start over, or stop reading ahead midway all see the same frames.
    std::vector<Picture> pictures;
    for (int i = 1; i <= 9; ++i) {
        const std::string name = "f" + std::to_string(i) + ".bmp";
        if (i == 4) {
            std::ofstream(folder_ + "/" + name) << "not a bitmap";
            pictures.push_back(Picture{});
        } else {
            pictures.push_back(AddImage(name, uint32_t(i), 3 + i % 2, 2));
        }
    }
    FrameSequencer sequencer = FrameSequencer::ForDirectory(folder_);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (int32_t n = 1; n <= 9; ++n) {
            if (round == 1 && n == 3) {
                ASSERT_NE(sequencer.GetFrame(1), nullptr);  // start over...
                ASSERT_NE(sequencer.GetFrame(2), nullptr);  // ...back to frame 3
            }
            if (round == 2 && n == 6) sequencer.StopLoading();
            const std::string file = folder_ + "/f" + std::to_string(n) + ".bmp";
            if (n == 4) {
                try {
                    sequencer.GetFrame(n);
                    ADD_FAILURE() << "the broken file was given as a frame";
                } catch (const Error& error) {
                    EXPECT_EQ(error.Description(),
                              file + " cannot be read as a bitmap: the file is not a bitmap");
                }
                EXPECT_EQ(sequencer.FileOfLastFrame(), file);
                continue;
            }
            const std::unique_ptr<cBmp> frame = sequencer.GetFrame(n);
            ASSERT_NE(frame, nullptr) << "frame " << n;
            EXPECT_TRUE(ReadBitmap(*frame) == pictures[size_t(n - 1)]) << "frame " << n;
            EXPECT_EQ(sequencer.FileOfLastFrame(), file);
        }
        EXPECT_EQ(sequencer.GetFrame(10), nullptr);
    }
    // A run left midway ends at once, though frames are waiting to be taken.
    ASSERT_NE(sequencer.GetFrame(1), nullptr);
}

// Pictures of other formats come through the loader too, and a broken one
// says why it gave no frame.
TEST_F(DirectorySequencerTest, PicturesOfOtherFormatsAndAPngCutShort) {
    const Picture first = AddImage("a1.bmp", 1, 6, 4);
    WriteBmpFile(folder_ + "/source.tmp", first);
    ASSERT_EQ(RunCommand("/usr/bin/convert 'bmp:" + folder_ + "/source.tmp' '" + folder_ +
                         "/a2.png' && head -c 60 '" + folder_ + "/a2.png' > '" + folder_ +
                         "/a3.png' && /usr/bin/convert 'bmp:" + folder_ + "/source.tmp' '" +
                         folder_ + "/a4.gif'")
                  .status,
              0);
    FrameSequencer sequencer = FrameSequencer::ForDirectory(folder_);
    ASSERT_EQ(sequencer.FrameCount(), 4);  // the .tmp file is no picture file
    for (int32_t n = 1; n <= 4; ++n) {
        if (n == 3) {
            try {
                sequencer.GetFrame(n);
                ADD_FAILURE() << "the cut PNG was given as a frame";
            } catch (const Error& error) {
                EXPECT_EQ(error.Description(),
                          folder_ + "/a3.png cannot be read as a bitmap: the file is cut short");
            }
            continue;
        }
        const std::unique_ptr<cBmp> frame = sequencer.GetFrame(n);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(ReadBitmap(*frame) == first) << n;
    }
}

TEST_F(DirectorySequencerTest, EmptyAndMissingDirectoriesYieldNothing) {
    FrameSequencer empty = FrameSequencer::ForDirectory(folder_);
    EXPECT_EQ(empty.FrameCount(), 0);
    EXPECT_EQ(empty.GetFrame(1), nullptr);
    FrameSequencer missing = FrameSequencer::ForDirectory(folder_ + "/nowhere");
    EXPECT_EQ(missing.GetFrame(1), nullptr);
}

// Named files come in the order given, as often as given, whatever their
// names; one that cannot be read is an empty frame, as in a directory.
TEST_F(DirectorySequencerTest, FileListsKeepTheirOrder) {
    const Picture a = AddImage("frame10.bmp", 1);
    const Picture b = AddImage("frame2.bmp", 2, 5, 4);
    const Picture hidden = AddImage(".hidden.bmp", 3);
    FrameSequencer sequencer = FrameSequencer::ForFiles(
        {folder_ + "/frame10.bmp", folder_ + "/frame2.bmp", folder_ + "/.hidden.bmp",
         folder_ + "/frame10.bmp"});
    EXPECT_EQ(sequencer.FrameCount(), 4);
    for (int run = 0; run < 2; ++run) {  // frame 1 starts over
        const std::vector<Picture> frames = AllFrames(sequencer);
        ASSERT_EQ(frames.size(), 4u);
        EXPECT_TRUE(frames[0] == a);
        EXPECT_TRUE(frames[1] == b);
        EXPECT_TRUE(frames[2] == hidden);
        EXPECT_TRUE(frames[3] == a);
    }
    // A listed file that is not there stops the run by name.
    FrameSequencer missing =
        FrameSequencer::ForFiles({folder_ + "/frame2.bmp", folder_ + "/missing.bmp"});
    ASSERT_NE(missing.GetFrame(1), nullptr);
    try {
        missing.GetFrame(2);
        ADD_FAILURE() << "a missing file was given as a frame";
    } catch (const Error& error) {
        EXPECT_EQ(error.Description(),
                  folder_ + "/missing.bmp cannot be read as a bitmap: the file cannot be opened");
    }
    FrameSequencer none = FrameSequencer::ForFiles({});
    EXPECT_EQ(none.FrameCount(), 0);
    EXPECT_EQ(none.GetFrame(1), nullptr);
}

// Left out on request: the pictures that load come as frames in their
// order, the others are named once each with why, and frame 1 starts the
// names over. "g" is a good picture, "t" text, "c" a BMP cut short.
TEST_F(DirectorySequencerTest, UnreadablePicturesAreLeftOutAndNamedOnRequest) {
    // One letter a listed file, in list order.
    const char* const cases[] = {
        "tgg",     // before frame 1
        "gtcg",    // two together in the middle
        "ggt",     // after the last frame
        "tt",      // nothing loads: no frames at all
        "gtgt",    // the same file twice is named once
        "gggggg",  // more than are read ahead, none bad
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        std::vector<std::string> paths;
        std::vector<Picture> expected;
        std::vector<std::string> leftOut;
        const std::string kinds = c;
        for (size_t i = 0; i < kinds.size(); ++i) {
            // "gtgt" names its one text file twice.
            const bool again = kinds == "gtgt" && i == 3;
            const std::string name = again ? "p1.bmp" : "p" + std::to_string(i) + ".bmp";
            const std::string path = folder_ + "/" + name;
            paths.push_back(path);
            if (kinds[i] == 'g') {
                expected.push_back(AddImage(name, uint32_t(i + 1)));
            } else {
                if (!again) {
                    AddImage(name, 1);
                    if (kinds[i] == 't') std::ofstream(path) << "not a bitmap";
                    else std::filesystem::resize_file(path, 60);
                }
                if (!again) leftOut.push_back(path);
            }
        }
        FrameSequencer sequencer = FrameSequencer::ForFiles(paths);
        sequencer.SetSkipUnreadable(true);
        for (int run = 0; run < 2; ++run) {
            const std::vector<Picture> frames = AllFrames(sequencer);
            ASSERT_EQ(frames.size(), expected.size());
            for (size_t i = 0; i < frames.size(); ++i) EXPECT_TRUE(frames[i] == expected[i]) << i;
            std::vector<std::string> named;
            for (const auto& picture : sequencer.LeftOutPictures()) {
                named.push_back(picture.file);
                EXPECT_EQ(picture.reason, picture.file.ends_with("p2.bmp") && kinds[2] == 'c'
                                              ? gdi::LoadFailure::kCutShort
                                              : gdi::LoadFailure::kNotAPicture);
            }
            EXPECT_EQ(named, leftOut) << "run " << run;
        }
    }
}

// A sample of a run's pictures, the pictures between skipped, are the very
// frames the whole run gives them: deflicker weighs the same neighbours
// either way. An unreadable picture asked for gives the next one.
TEST_F(DirectorySequencerTest, ASampleOfPicturesIsTheRunsFrames) {
    std::vector<std::string> paths;
    for (uint32_t i = 0; i < 20; ++i) {
        const std::string path = folder_ + "/p" + std::to_string(100 + i) + ".bmp";
        Picture picture = PatternPicture(8, 6, i);
        for (uint8_t& value : picture.bgr) value = uint8_t(value / (i % 3 + 1));  // flickering
        WriteBmpFile(path, picture);
        paths.push_back(path);
    }
    const std::vector<int32_t> sample = {1, 2, 5, 6, 7, 12, 20};
    for (const bool evened : {false, true}) {
        SCOPED_TRACE(evened ? "deflicker" : "plain");
        FrameSequencer sequencer = FrameSequencer::ForFiles(paths);
        if (evened) sequencer.SetDeflicker(deflicker::Settings{5, std::nullopt});
        const std::vector<Picture> whole = AllFrames(sequencer);
        ASSERT_EQ(whole.size(), paths.size());
        for (const int32_t n : sample) {
            const std::unique_ptr<cBmp> frame = sequencer.FrameOfPicture(n);
            ASSERT_NE(frame, nullptr) << n;
            EXPECT_TRUE(ReadBitmap(*frame) == whole[size_t(n - 1)]) << "picture " << n;
        }
        EXPECT_EQ(sequencer.FrameOfPicture(21), nullptr);
    }
    std::ofstream(paths[11]) << "not a bitmap";
    FrameSequencer skipping = FrameSequencer::ForFiles(paths);
    skipping.SetSkipUnreadable(true);
    ASSERT_NE(skipping.FrameOfPicture(1), nullptr);
    const std::unique_ptr<cBmp> next = skipping.FrameOfPicture(12);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(ReadBitmap(*next) == ReadBitmap(*FrameSequencer::ForFiles({paths[12]}).GetFrame(1)));
    ASSERT_EQ(skipping.LeftOutPictures().size(), 1u);
    EXPECT_EQ(skipping.LeftOutPictures()[0].file, paths[11]);
}

}  // namespace
}  // namespace sw::testing
