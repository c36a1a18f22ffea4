#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <optional>
#include <thread>
#include <vector>

#include "AviProbe.h"
#include "FolderSnapshot.h"
#include "Picture.h"
#include "cli/CliOptions.h"
#include "cli/Interruption.h"
#include "cli/MovieRun.h"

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

    // Starts the program in the test folder, standard error to stderr.txt.
    pid_t Start(std::vector<std::string> arguments) const {
        const pid_t child = fork();
        if (child == 0) {
            const int err = open((folder_ + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(err, STDERR_FILENO);
            if (chdir(folder_.c_str()) != 0) _exit(126);
            std::vector<char*> argv = {const_cast<char*>(STILLWEAVE_CLI)};
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(STILLWEAVE_CLI, argv.data());
            _exit(127);
        }
        return child;
    }

    // Waits until the run's temporary movie holds frames: its file has grown
    // past the headers and a first frame.
    void WaitForFramesIn(pid_t child) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        const auto written = [this] {
            std::uintmax_t largest = 0;
            for (const auto& entry : fs::directory_iterator(folder_)) {
                if (entry.path().filename().string().front() == '.' && entry.is_regular_file()) {
                    largest = std::max(largest, entry.file_size());
                }
            }
            return largest;
        };
        const auto running = [child] {
            siginfo_t info{};
            return waitid(P_PID, id_t(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
        };
        while (written() < (std::uintmax_t(1) << 20) && std::chrono::steady_clock::now() < deadline &&
               running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Starts the program on many large frames, sends `signal` once frames
    // are being written, and returns its exit status and standard error.
    CommandResult Interrupt(int signal) const {
        const pid_t child = Start({"-y", "--dir", many_, "--bpp", "24", "--codec", "MJPG", "earlier.avi"});
        WaitForFramesIn(child);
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
        {"--format avi --dir pics pics/f2.bmp", "pics/f2.bmp"},
        {"--dir pics link.avi", "pics/f3.bmp"},
        {"--format avi --strip strip.bmp --cells 2x1 ./strip.bmp", "strip.bmp"},
        {"--format avi --dir pics --palette my.pal my.pal", "my.pal"},
        {"--format avi --list my.lst my.lst", "my.lst"},
        {"--format avi pics/f1.bmp pics/f3.bmp -o pics/f3.bmp", "pics/f3.bmp"},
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
    EXPECT_EQ(Run("-y --format avi --dir pics --bpp 24 --codec 'DIB ' --palette my.pal my.pal").status, 0);
    // A built-in palette's name is no file, whatever file has that name.
    for (const char* palette : {"16", "websafe", "optimal"}) {
        for (int run = 0; run < 2; ++run) {  // the second finds the first's movie there
            const CommandResult result = Run(std::string("-y --dir pics --palette ") + palette + " " + palette);
            EXPECT_EQ(result.status, 0) << palette << " run " << run << ": " << result.out;
        }
    }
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

// Whether the process has its handler for SIGINT in place (the SigCgt mask
// of /proc/PID/status), so a signal sent now is the program's to answer.
bool CatchesInterrupt(pid_t child) {
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) {
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGINT - 1)) & 1;
        }
    }
    return false;
}

// Waits for the child to end, at most `seconds`; its wait status, or nothing.
std::optional<int> WaitFor(pid_t child, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return status;
}

// A list typed at the terminal is still being read when Ctrl+C comes: the
// program stops then, not when the input ends.
TEST_F(CliRunSafetyTest, ASignalStopsReadingTheListFromStandardInput) {
    int input[2];
    ASSERT_EQ(pipe(input), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(input[0], STDIN_FILENO);
        close(input[1]);
        const int err = open((folder_ + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, STDERR_FILENO);
        if (chdir(folder_.c_str()) != 0) _exit(126);
        execl(STILLWEAVE_CLI, STILLWEAVE_CLI, "-y", "--list", "-", "listed.avi", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(input[0]);
    ASSERT_EQ(write(input[1], "pics/f1.bmp\n", 12), 12);
    while (!CatchesInterrupt(child)) std::this_thread::yield();
    kill(child, SIGINT);
    const std::optional<int> status = WaitFor(child, 30);
    close(input[1]);  // the end of the list, for a program that waits for it
    const int ended = status ? *status : WaitFor(child, 60).value_or(-1);
    EXPECT_TRUE(status) << "the program read on until its input ended";
    EXPECT_TRUE(WIFEXITED(ended) && WEXITSTATUS(ended) == 128 + SIGINT) << ended;
    EXPECT_FALSE(fs::exists(folder_ + "/listed.avi"));
}

// A second signal while the first is being answered ends the program at
// once, by a signal, and nothing it made stays behind. (Two threads may take
// the two signals at the same moment, so either may count as the second.)
TEST_F(CliRunSafetyTest, ASecondSignalEndsTheProgramAtOnce) {
    many_ = MakeTempDirectory("climany");
    WriteBmpFile(many_ + "/f0.bmp", PatternPicture(640, 480, 5));
    for (int i = 1; i <= 2000; ++i) {
        fs::create_hard_link(many_ + "/f0.bmp", many_ + "/f" + std::to_string(i) + ".bmp");
    }
    const FolderSnapshot before = SnapshotOf(folder_);
    const pid_t child = Start({"-y", "--dir", many_, "--bpp", "24", "--codec", "DIB ", "earlier.avi"});
    WaitForFramesIn(child);
    kill(child, SIGINT);
    kill(child, SIGTERM);
    const int status = WaitFor(child, 120).value_or(-1);
    EXPECT_TRUE(WIFSIGNALED(status) && (WTERMSIG(status) == SIGTERM || WTERMSIG(status) == SIGINT))
        << status;
    fs::remove(folder_ + "/stderr.txt");
    EXPECT_TRUE(SnapshotOf(folder_) == before);  // no temporary file, the earlier movie as it was
    fs::remove_all(many_);
}

// A signal during the colour analysis stops it: the second picture, which
// cannot be read, is never reached.
TEST_F(CliRunSafetyTest, ASignalStopsTheColourAnalysis) {
    fs::create_directory(folder_ + "/bad");
    WriteBmpFile(folder_ + "/bad/a1.bmp", PatternPicture(8, 6, 1));
    std::ofstream(folder_ + "/bad/a2.bmp") << "junk";
    const cli::ParsedArguments parsed =
        cli::ParseArguments({"-y", "--dir", folder_ + "/bad", "--palette", "optimal", folder_ + "/bad.avi"});
    ASSERT_TRUE(parsed.options);
    const pid_t child = fork();
    if (child == 0) {
        cli::CatchInterruptions();
        raise(SIGINT);  // noted; the run answers it where it next looks
        std::ostringstream errors;
        _exit(cli::MakeMovie(*parsed.options, errors, false));
    }
    const int status = WaitFor(child, 120).value_or(-1);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGINT) << status;
    EXPECT_FALSE(fs::exists(folder_ + "/bad.avi"));
}

// The new movie reaches the disk before it takes the earlier one's name, and
// the name reaches it after: a crash leaves one movie or the other, whole.
// Writeback starts while frames are written, so the end has little to wait for.
TEST_F(CliRunSafetyTest, TheMovieIsOnTheDiskBeforeItTakesTheName) {
    if (RunCommand("command -v strace >/dev/null").status != 0) GTEST_SKIP() << "no strace";
    fs::create_directory(folder_ + "/big");
    WriteBmpFile(folder_ + "/big/f0.bmp", PatternPicture(640, 480, 5));
    for (int i = 1; i <= 20; ++i) {  // 18 MB of frames
        fs::create_hard_link(folder_ + "/big/f0.bmp", folder_ + "/big/f" + std::to_string(i) + ".bmp");
    }
    const CommandResult traced = RunCommand(
        "cd '" + folder_ + "' && strace -f -qq -e trace=fsync,fdatasync,rename,renameat,renameat2,"
        "sync_file_range -o trace.txt '" STILLWEAVE_CLI "' -y --dir big --bpp 24 --codec 'DIB ' earlier.avi 2>&1");
    ASSERT_EQ(traced.status, 0) << traced.out;
    std::ifstream trace(folder_ + "/trace.txt");
    std::vector<std::string> calls;  // the calls' names in order
    for (std::string line; std::getline(trace, line);) {
        const size_t name = line.find_first_not_of("0123456789 ");
        if (name != std::string::npos) calls.push_back(line.substr(name, line.find('(', name) - name));
    }
    const auto first = [&calls](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    const std::ptrdiff_t rename = std::min(first("rename"), std::min(first("renameat"), first("renameat2")));
    ASSERT_LT(size_t(rename), calls.size()) << "no rename";
    EXPECT_LT(first("sync_file_range"), rename);
    EXPECT_LT(first("fsync"), rename);
    EXPECT_NE(std::find(calls.begin() + rename, calls.end(), "fsync"), calls.end()) << "the folder";
}

TEST_F(CliRunSafetyTest, ASuccessfulRunReplacesTheEarlierMovie) {
    ASSERT_EQ(Run("-y --strip strip.bmp --cells 2x1 --bpp 24 earlier.avi").status, 0);
    EXPECT_EQ(DecodeWithFfmpeg(folder_ + "/earlier.avi", 8, 6).size(), 2u);
    EXPECT_TRUE(HiddenFilesIn(folder_).empty());
}

// Each run writes a movie of its own, whole, so a run that died silently
// cannot pass for a quiet one; without the option the same terminal shows
// the progress, so the terminal is one.
TEST_F(CliRunSafetyTest, QuietSilencesTheProgressOnATerminal) {
    const struct {
        const char* option;
        const char* output;
        bool silent;
    } cases[] = {{"", "loud.avi", false}, {"-q", "q.avi", true}, {"--quiet", "quiet.avi", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const CommandResult terminal =
            RunCommand("cd '" + folder_ + "' && script -qec \"'" STILLWEAVE_CLI "' " + c.option +
                       " --dir pics " + c.output + "\" /dev/null");
        EXPECT_EQ(terminal.status, 0) << terminal.out;
        if (c.silent) {
            EXPECT_EQ(terminal.out, "");
        } else {
            EXPECT_NE(terminal.out.find("frame 3 of 3"), std::string::npos) << terminal.out;
        }
        EXPECT_EQ(DecodeWithFfmpeg(folder_ + "/" + c.output, 8, 6).size(), 3u);
    }
}

}  // namespace
}  // namespace sw::testing
