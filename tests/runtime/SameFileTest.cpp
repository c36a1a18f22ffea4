/*
 * Checks that an output path naming one of the input files is recognised, however it is spelled.
 * The fixture lays out a few small files with a symbolic and a hard link to two of them, and the
 * test compares the answers for a table of output paths.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/SameFile.h"
#include "TempFolder.h"

namespace sw::rt {
namespace {

namespace fs = std::filesystem;

class SameFile : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = sw::testing::MakeTempDirectory("samefile");
        fs::create_directory(root_ + "/d");
        for (const char* name : {"d/f1.bmp", "d/f2.bmp", "strip.bmp", "colours.pal"}) {
            std::ofstream(root_ + "/" + name) << name;
        }
        fs::create_symlink(root_ + "/d/f2.bmp", root_ + "/link.avi");
        // A hard link has no target path to resolve; only the device and inode it shares with
        // strip.bmp show that they are one file.
        fs::create_hard_link(root_ + "/strip.bmp", root_ + "/hard.avi");
    }
    void TearDown() override { fs::remove_all(root_); }
    std::string root_;
};

// Every spelling of an input is caught, whichever of the inputs it is; an
// output that is none of them, or does not exist yet, is free.
TEST_F(SameFile, TheOutputIsFoundAmongTheInputsByDeviceAndInode) {
    const std::vector<std::string> inputs = {root_ + "/d/f1.bmp", root_ + "/d/f2.bmp",
                                             root_ + "/strip.bmp", root_ + "/colours.pal"};
    // The answer is the input as spelled in the list, not the output's own spelling: link.avi
    // gives the path of d/f2.bmp. The directory d exists but is not itself an input, so it counts
    // as free.
    const struct {
        std::string output;
        std::optional<std::string> input;
    } cases[] = {
        {root_ + "/d/f1.bmp", inputs[0]},
        {root_ + "/d/../d/./f2.bmp", inputs[1]},
        {root_ + "/link.avi", inputs[1]},
        {root_ + "/hard.avi", inputs[2]},
        {root_ + "/colours.pal", inputs[3]},
        {root_ + "/d", std::nullopt},
        {root_ + "/new.avi", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InputAtOutput(c.output, inputs), c.input) << c.output;
    }
    EXPECT_EQ(InputAtOutput(root_ + "/d/f1.bmp", {}), std::nullopt);
    // An input that does not exist matches nothing and causes no failure.
    EXPECT_EQ(InputAtOutput(root_ + "/d/f1.bmp", {root_ + "/missing.bmp"}), std::nullopt);
}

}  // namespace
}  // namespace sw::rt
