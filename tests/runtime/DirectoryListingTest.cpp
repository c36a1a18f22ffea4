/*
 * Checks how folders are listed, how names match wildcard patterns, and how paths are judged to be
 * directories or files. The fixture gives each test that uses it a new folder on the disk and
 * removes it afterwards, so the listing and existence tests ask about real entries. The pattern
 * test needs no files, as it passes names straight to the matcher.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/DirectoryListing.h"
#include "platform/runtime/Paths.h"
#include "TempFolder.h"

namespace fs = std::filesystem;
using sw::rt::ListDirectory;
using sw::rt::ListFilter;

namespace {

// The aliases Listing and PathTests name this one class, so both suites share its helpers but
// report under their own names.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = sw::testing::MakeTempDirectory("rt");
    }
    void TearDown() override { fs::remove_all(root_); }
    void Touch(const std::string& name) { std::ofstream(root_ / name) << "x"; }
    // With no argument the result is the folder's path with a slash at its end, because appending
    // an empty path adds the separator.
    std::string P(const std::string& rest = "") const { return (root_ / rest).string(); }
    fs::path root_;
};

using Listing = TempDir;

TEST_F(Listing, NaturalOrderWithoutRegardToCase) {
    for (const char* n : {"frame10.bmp", "frame2.bmp", "Frame1.BMP", "b.bmp", "A.bmp", "frame02.bmp"})
        Touch(n);
    // Runs of digits compare as numbers, so 2 comes before 10 although the character 1 sorts
    // before 2. Of two equal numbers, 02 precedes 2. Frame1.BMP follows b.bmp, which plain byte
    // order would reverse.
    const std::vector<std::string> expected = {"A.bmp",       "b.bmp",      "Frame1.BMP",
                                               "frame02.bmp", "frame2.bmp", "frame10.bmp"};
    EXPECT_EQ(ListDirectory(P("*.bmp"), ListFilter::OrdinaryFiles), expected);
}

TEST_F(Listing, FiltersHiddenFilesDirectoriesAndOtherPatterns) {
    Touch("a.bmp");
    Touch(".hidden.bmp");
    Touch("notes.txt");
    Touch("a.bmpx");
    // The directory's name matches the pattern too, so only the filter can keep it out.
    fs::create_directory(root_ / "sub.bmp");
    EXPECT_EQ(ListDirectory(P("*.bmp"), ListFilter::OrdinaryFiles), std::vector<std::string>{"a.bmp"});
    EXPECT_EQ(ListDirectory(P("*.bmp"), ListFilter::FilesAndDirectories),
              (std::vector<std::string>{"a.bmp", "sub.bmp"}));
    EXPECT_TRUE(ListDirectory(P("missing/*.bmp"), ListFilter::OrdinaryFiles).empty());
    // Here the path ends in a slash and the pattern after it is empty: nothing is listed, although
    // the folder holds files.
    EXPECT_TRUE(ListDirectory(P(""), ListFilter::OrdinaryFiles).empty());
}

TEST(Pattern, WildcardsMatchWholeNamesWithoutCase) {
    EXPECT_TRUE(sw::rt::MatchesPattern("A.BMP", "*.bmp"));
    EXPECT_TRUE(sw::rt::MatchesPattern("x.bmp", "?.bmp"));
    EXPECT_FALSE(sw::rt::MatchesPattern("xy.bmp", "?.bmp"));
    EXPECT_FALSE(sw::rt::MatchesPattern("a.bmp.txt", "*.bmp"));
    EXPECT_TRUE(sw::rt::MatchesPattern("a.b.bmp", "*.*"));
    // One way to match: the first three stars take nothing and the last takes the remaining 4997
    // letters before the b.
    EXPECT_TRUE(sw::rt::MatchesPattern(std::string(5000, 'a') + "b", "*a*a*a*b"));
}

using PathTests = TempDir;

TEST_F(PathTests, DirectoryAndFileExistence) {
    Touch("file.bmp");
    Touch(".hidden");
    fs::create_directory(root_ / "dir");
    // A slash at the end is accepted after a directory but not after a file. Wildcards are not
    // expanded: fil?.bmp would match file.bmp, yet neither function finds it. A hidden file and a
    // device count as neither kind.
    struct Case {
        std::string path;
        bool directory;
        bool file;
    } cases[] = {
        {P("dir"), true, false},          {P("dir") + "/", true, false},
        {P("dir") + "//", true, false},   {P("file.bmp"), false, true},
        {P("file.bmp") + "/", false, false}, {P(".hidden"), false, false},
        {P("missing"), false, false},     {P("*"), false, false},
        {P("fil?.bmp"), false, false},    {"", false, false},
        {"/dev/null", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sw::rt::DirectoryExists(c.path), c.directory) << c.path;
        EXPECT_EQ(sw::rt::FileExists(c.path), c.file) << c.path;
    }
}

TEST_F(PathTests, OpenFailureNamesAMissingFolder) {
    // The same ENOENT gives 76 when the folder itself is missing and 53 when the folder is there
    // but the file is not.
    EXPECT_EQ(sw::rt::NumberForOpenFailure(P("nope/x.avi"), ENOENT), 76);
    EXPECT_EQ(sw::rt::NumberForOpenFailure(P("x.avi"), ENOENT), 53);
    EXPECT_EQ(sw::rt::NumberForOpenFailure(P("x.avi"), EACCES), 70);
}

TEST(AppPath, IsTheExecutablesDirectory) {
    EXPECT_TRUE(sw::rt::DirectoryExists(sw::rt::AppPath()));
    EXPECT_NE(sw::rt::AppPath().back(), '/');
}

}  // namespace
