#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "AviProbe.h"
#include "FolderSnapshot.h"
#include "Picture.h"

namespace sw::testing {
namespace {

namespace fs = std::filesystem;

// The command line never writes over its own inputs and never leaves a broken
// or half-made movie, however a run ends.
class CliRunSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTempDirectory("clisafe");
        fs::create_directory(folder_ + "/pics");
        for (uint32_t i = 1; i <= 3; ++i) {
            WriteBmpFile(folder_ + "/pics/f" + std::to_string(i) + ".bmp", PatternPicture(8, 6, i));
        }
        WriteBmpFile(folder_ + "/strip.bmp", PatternPicture(16, 6, 7));
        std::ofstream(folder_ + "/my.lst") << "pics/f1.bmp\npics/f2.bmp\n";
        std::ofstream(folder_ + "/my.pal") << "JASC-PAL\r\n0100\r\n2\r\n0 0 0\r\n255 255 255\r\n";
        ASSERT_EQ(Run("--dir pics earlier.avi").status, 0);
    }
    void TearDown() override { fs::remove_all(folder_); }

    CommandResult Run(const std::string& arguments) const {
        return RunCommand("cd '" + folder_ + "' && '" STILLWEAVE_CLI "' " + arguments + " 2>&1");
    }

    // Starts the program on many large frames, sends `signal` once its
    // temporary file exists, and returns its exit status and standard error.
    CommandResult Interrupt(int signal) const {
        const pid_t child = fork();
        if (child == 0) {
            const int err = open((folder_ + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(err, STDERR_FILENO);
            if (chdir(folder_.c_str()) != 0) _exit(126);
            execl(STILLWEAVE_CLI, STILLWEAVE_CLI, "-y", "--dir", many_.c_str(), "--bpp", "24", "--codec", "MJPG",
                  "earlier.avi", static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (HiddenFilesIn(folder_).empty() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // some frames in
        kill(child, signal);
        int status = 0;
        waitpid(child, &status, 0);
        std::ifstream err(folder_ + "/stderr.txt");
        std::stringstream text;
        text << err.rdbuf();
        fs::remove(folder_ + "/stderr.txt");
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }

    std::string folder_;
    std::string many_;
};

TEST_F(CliRunSafetyTest, AnInputIsNeverTheOutput) {
    fs::create_symlink("pics/f3.bmp", folder_ + "/link.avi");
    const struct {
        const char* arguments;
        const char* input;
    } cases[] = {
        {"--dir pics pics/f2.bmp", "pics/f2.bmp"},
        {"--dir pics link.avi", "pics/f3.bmp"},
        {"--strip strip.bmp --cells 2x1 ./strip.bmp", "strip.bmp"},
        {"--dir pics --palette my.pal my.pal", "my.pal"},
        {"--list my.lst my.lst", "my.lst"},
        {"pics/f1.bmp pics/f3.bmp -o pics/f3.bmp", "pics/f3.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const FolderSnapshot before = SnapshotOf(folder_);
        const CommandResult result = Run(std::string("-y ") + c.arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.out.find(std::string("is one of the inputs (") + c.input), std::string::npos)
            << result.out;
        EXPECT_TRUE(SnapshotOf(folder_) == before);
    }
    // At 24 bits the palette file is not read, so it is no input.
    EXPECT_EQ(Run("-y --dir pics --bpp 24 --codec 'DIB ' --palette my.pal my.pal").status, 0);
}

TEST_F(CliRunSafetyTest, ASignalCancelsTheRunAndKeepsTheEarlierMovie) {
    many_ = MakeTempDirectory("climany");  // apart, so the snapshots stay small
    WriteBmpFile(many_ + "/f0.bmp", PatternPicture(640, 480, 5));
    for (int i = 1; i <= 2000; ++i) {
        fs::create_hard_link(many_ + "/f0.bmp", many_ + "/f" + std::to_string(i) + ".bmp");
    }
    const FolderSnapshot before = SnapshotOf(folder_);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const CommandResult result = Interrupt(signal);
        EXPECT_EQ(result.status, 128 + signal);
        EXPECT_EQ(result.out, "stillweave-cli: The run was cancelled; no AVI was written.\n");
        EXPECT_TRUE(SnapshotOf(folder_) == before);  // byte for byte, nothing left behind
    }
    EXPECT_EQ(DecodeWithFfmpeg(folder_ + "/earlier.avi", 8, 6).size(), 3u);
    fs::remove_all(many_);
}

TEST_F(CliRunSafetyTest, ASuccessfulRunReplacesTheEarlierMovie) {
    ASSERT_EQ(Run("-y --strip strip.bmp --cells 2x1 --bpp 24 earlier.avi").status, 0);
    EXPECT_EQ(DecodeWithFfmpeg(folder_ + "/earlier.avi", 8, 6).size(), 2u);
    EXPECT_TRUE(HiddenFilesIn(folder_).empty());
}

TEST_F(CliRunSafetyTest, QuietSilencesTheProgressOnATerminal) {
    for (const char* quiet : {"-q", "--quiet"}) {
        const CommandResult terminal =
            RunCommand("cd '" + folder_ + "' && script -qec \"'" STILLWEAVE_CLI "' -y " + quiet +
                       " --dir pics t.avi\" /dev/null");
        EXPECT_EQ(terminal.out, "") << quiet;
        EXPECT_TRUE(fs::exists(folder_ + "/t.avi"));
    }
}

}  // namespace
}  // namespace sw::testing
