/*
 * Covers the ways of naming a run of pictures other than one by one: numbered patterns, which are
 * parsed and then expanded against the files on disk, and text lists, which are read from a stream
 * and may carry durations. The expansion tests build their expected paths with the same pattern
 * parser, so they rely on the parsing test for the exact spelling of a path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "cli/PictureFiles.h"
#include "frames/PictureOrder.h"

namespace sw::cli {
namespace {

TEST(PictureFiles, PatternsHoldOneFrameNumber) {
    // The digits are a minimum width, not a limit: with %04d, 7 becomes 0007 while 12345 keeps all
    // five. A doubled percent sign stands for one, so "100%%/a%%b%2d%%.bmp" splits into "100%/a%b"
    // and "%.bmp" around its number.
    const struct {
        const char* text;
        const char* before;
        const char* after;
        int32_t digits;
        int64_t number;
        const char* path;
    } cases[] = {
        {"shots/frame%04d.bmp", "shots/frame", ".bmp", 4, 7, "shots/frame0007.bmp"},
        {"shots/frame%04d.bmp", "shots/frame", ".bmp", 4, 12345, "shots/frame12345.bmp"},
        {"%d", "", "", 0, 0, "0"},
        {"f%3d.bmp", "f", ".bmp", 3, 5, "f005.bmp"},  // padded with zeros as well
        {"100%%/a%%b%2d%%.bmp", "100%/a%b", "%.bmp", 2, 9, "100%/a%b09%.bmp"},
    };
    for (const auto& c : cases) {
        const auto pattern = ParseNumberedPattern(c.text);
        ASSERT_TRUE(pattern) << c.text;
        EXPECT_EQ(pattern->before, c.before) << c.text;
        EXPECT_EQ(pattern->after, c.after) << c.text;
        EXPECT_EQ(pattern->digits, c.digits) << c.text;
        EXPECT_EQ(pattern->PathOf(c.number), c.path) << c.text;
    }
    // Refused are texts with no number, with two, with another conversion or a flag, with an
    // unfinished conversion, and with a width of 19. In "f%%d.bmp" the percent sign is escaped, so
    // the d is plain text.
    for (const char* text :
         {"", "frame.bmp", "f%%d.bmp", "f%d%d", "f%s", "f%", "f%-4d", "f%4", "f%19d"}) {
        EXPECT_FALSE(ParseNumberedPattern(text)) << text;
    }
}

class PatternFilesTest : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = testing::MakeTempDirectory("pattern"); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The content is no picture, which is enough because expansion only has to find the files.
    void Touch(const std::vector<int>& numbers) const {
        for (int n : numbers) std::ofstream(Path(n)) << "x";
    }
    // The folder is part of the pattern, so a percent sign in its name would be read as a
    // conversion and the result could not be dereferenced.
    std::string Path(int n) const {
        return ParseNumberedPattern(folder_ + "/f%03d.bmp")->PathOf(n);
    }
    std::vector<std::string> Paths(const std::vector<int>& numbers) const {
        std::vector<std::string> paths;
        for (int n : numbers) paths.push_back(Path(n));
        return paths;
    }
    std::vector<std::string> Expand(std::optional<int32_t> start) const {
        return ExpandPattern(*ParseNumberedPattern(folder_ + "/f%03d.bmp"), start);
    }

    std::string folder_;
};

// The sequence ends at the first missing number; without a start number it
// begins at the first file from 0 to 4.
TEST_F(PatternFilesTest, SequencesStopAtTheFirstGap) {
    // With 4 missing, the search from 0 finds 1 and stops after 3. Starting at 4 gives nothing
    // rather than moving on to 5.
    Touch({1, 2, 3, 5, 6});
    EXPECT_EQ(Expand(std::nullopt), Paths({1, 2, 3}));
    EXPECT_EQ(Expand(5), Paths({5, 6}));
    EXPECT_EQ(Expand(2), Paths({2, 3}));
    EXPECT_EQ(Expand(4), Paths({}));
    EXPECT_EQ(Expand(0), Paths({}));  // a start number is taken exactly
    // An empty folder is needed to test the end of the search: a lone 4 is still found, a lone 5
    // no longer.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directory(folder_);
    Touch({4});
    EXPECT_EQ(Expand(std::nullopt), Paths({4}));
    std::filesystem::remove(Path(4));
    Touch({5});
    EXPECT_EQ(Expand(std::nullopt), Paths({}));
    std::filesystem::create_directory(Path(0));  // a directory is no picture
    EXPECT_EQ(Expand(std::nullopt), Paths({}));
}

TEST(PictureFiles, ListsAreOnePathALine) {
    // Line ends of both kinds are dropped, and lines left empty are skipped. Blanks inside or
    // before a name belong to it, and the last line counts without a line end.
    std::istringstream list("b.bmp\r\n\nshots/a b.bmp\n\r\n -c.bmp\nlast.bmp");
    EXPECT_EQ(ReadFileList(list).paths,
              (std::vector<std::string>{"b.bmp", "shots/a b.bmp", " -c.bmp", "last.bmp"}));
    std::vector<std::string> paths = {"s/frame10.bmp", "s/Frame2.bmp", "s/frame1.bmp",
                                      "r/frame9.bmp"};
    paths = frames::OrderPictures(paths, frames::PictureOrder::Natural, false).paths;
    EXPECT_EQ(paths, (std::vector<std::string>{"r/frame9.bmp", "s/frame1.bmp", "s/Frame2.bmp",
                                               "s/frame10.bmp"}));
}

// A second column gives a picture's own duration; a last word that is no
// duration stays part of the name.
TEST(PictureFiles, ListsGiveDurations) {
    // Durations come out in milliseconds, so 1:30 is 90 seconds or 90000. A bare number such as
    // the 7 in "g 7" is no duration, and a line holding only a duration gives neither a path nor
    // an entry.
    std::istringstream list("a.png 2s\r\nb c.png\t1:30\nd 5.png\ne.png  250ms\nf.png 2x\ng 7\n  3s\n");
    const FileList files = ReadFileList(list);
    EXPECT_EQ(files.paths,
              (std::vector<std::string>{"a.png", "b c.png", "d 5.png", "e.png", "f.png 2x", "g 7"}));
    // Pictures without a duration of their own have no entry in the map, not a zero.
    EXPECT_EQ(files.durations,
              (std::map<std::string, int64_t>{{"a.png", 2000}, {"b c.png", 90000}, {"e.png", 250}}));
}

}  // namespace
}  // namespace sw::cli
