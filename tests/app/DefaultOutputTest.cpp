/*
 * Checks which folder the default output file goes into: Images beside the program, then the
 * Videos folder, then the home folder. Each test makes only some of these folders in a temporary
 * root and compares the full path that comes back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TestFiles.h"
#include "app/DefaultOutput.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;

// A program folder, a Videos folder and a home folder, each made or not.
struct OutputFolders {
    // Must stay the first member, because the paths below are built from it and members are
    // initialised in the order of their declaration.
    TempFolder root;
    std::string program = root / "bin", videos = root / "Videos", home = root / "home";
    // Leaves out the Videos folder, so that a test which wants it has to make it.
    OutputFolders() {
        fs::create_directories(program);
        fs::create_directories(home);
    }
    std::string Default() const { return DefaultOutputFile(program, videos, home); }
};

TEST(DefaultOutput, ImagesBesideTheProgramWinsWhenItIsAWritableFolder) {
    OutputFolders folders;
    // Both candidates exist here, so the result shows which one is preferred.
    fs::create_directories(folders.videos);
    fs::create_directories(folders.program + "/Images");
    EXPECT_EQ(folders.Default(), folders.program + "/Images/Orvalis.AVI");
}

TEST(DefaultOutput, AnInstalledProgramWritesIntoTheVideosFolder) {
    OutputFolders folders;
    fs::create_directories(folders.videos);
    EXPECT_EQ(folders.Default(), folders.videos + "/Orvalis.AVI");
    // A file called Images is no folder to write into.
    std::ofstream(folders.program + "/Images") << "not a folder";
    EXPECT_EQ(folders.Default(), folders.videos + "/Orvalis.AVI");
}

TEST(DefaultOutput, WithoutAVideosFolderTheHomeFolderIsUsed) {
    OutputFolders folders;
    EXPECT_EQ(folders.Default(), folders.home + "/Orvalis.AVI");
    // An empty Videos path counts as no folder, and a slash at the end of the home path is not
    // doubled.
    EXPECT_EQ(DefaultOutputFile(folders.program, "", folders.home + "/"),
              folders.home + "/Orvalis.AVI");
}

TEST(DefaultOutput, AReadOnlyImagesFolderIsPassedOver) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    OutputFolders folders;
    fs::create_directories(folders.videos);
    fs::create_directories(folders.program + "/Images");
    // 0555 leaves the folder readable but takes away the write permission, for the owner too.
    chmod((folders.program + "/Images").c_str(), 0555);
    EXPECT_EQ(folders.Default(), folders.videos + "/Orvalis.AVI");
    chmod((folders.program + "/Images").c_str(), 0755);
}

}  // namespace
}  // namespace sw::test
