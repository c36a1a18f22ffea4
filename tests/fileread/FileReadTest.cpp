#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "platform/fileread/FileRead.h"

namespace {

using sw::fileread::ReadFileStart;

std::string Pattern(size_t bytes) {
    std::string text(bytes, '\0');
    for (size_t i = 0; i < bytes; ++i) text[i] = char((i * 131 + i / 4096) & 0xFF);
    return text;
}

class OpenFile {
public:
    explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() { if (fd_ >= 0) ::close(fd_); }
    int fd() const { return fd_; }

private:
    int fd_;
};

// Small files are read, large ones copied out of a mapping: both give the
// file's own bytes, a file's first bytes when fewer are asked for.
TEST(ReadFileStart, GivesTheFilesBytesReadOrMapped) {
    const sw::testing::TempFolder folder("fileread");
    struct Case {
        size_t fileBytes;
        size_t asked;
    };
    for (const Case c : {Case{1, 1}, {100, 60}, {256 << 10, 256 << 10}, {(6 << 20) + 3, (6 << 20) + 3},
                         {(1 << 20) + 5, 1 << 20}}) {
        SCOPED_TRACE(std::to_string(c.fileBytes) + " bytes, " + std::to_string(c.asked) + " asked");
        const std::string bytes = Pattern(c.fileBytes);
        const OpenFile file(folder.Write("f.bin", bytes));
        std::string into(c.asked + 1, 'x');
        ASSERT_TRUE(ReadFileStart(file.fd(), into.data(), c.asked)) << errno;
        EXPECT_EQ(into.substr(0, c.asked), bytes.substr(0, c.asked));
        EXPECT_EQ(into.back(), 'x') << "wrote past what was asked";
    }
}

// A file shorter than its size said (shortened after it was looked at) is
// a failure, not a crash: past its end a mapping raises SIGBUS.
TEST(ReadFileStart, FailsOnAFileShorterThanAsked) {
    const sw::testing::TempFolder folder("fileread");
    for (const auto& [fileBytes, asked] : {std::pair<size_t, size_t>{10, 100},
                                           {512 << 10, 2 << 20}, {0, 1 << 20}}) {
        SCOPED_TRACE(std::to_string(fileBytes) + " bytes, " + std::to_string(asked) + " asked");
        const OpenFile file(folder.Write("short.bin", Pattern(fileBytes)));
        std::string into(asked, 'x');
        errno = 0;
        EXPECT_FALSE(ReadFileStart(file.fd(), into.data(), asked));
        EXPECT_EQ(errno, EIO);
    }
}

// Touches a mapped page past the end of a file.
void TouchPastTheEnd(const std::string& path) {
    const OpenFile file(path);
    auto* mapped = static_cast<volatile uint8_t*>(
        ::mmap(nullptr, 1 << 20, PROT_READ, MAP_PRIVATE, file.fd(), 0));
    (void)mapped[(1 << 20) - 1];
}

extern "C" void ExitWith42(int, siginfo_t*, void*) { _exit(42); }

// Only the copy takes SIGBUS over: elsewhere the handler from before
// answers it, the system's own (the end of the program) or a program's.
TEST(ReadFileStartDeathTest, LeavesOtherBusErrorsToTheHandlerBefore) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const sw::testing::TempFolder folder("fileread");
    const std::string path = folder.Write("short.bin", Pattern(4096));
    const auto readThenTouch = [&path] {
        std::string into(2 << 20, 'x');
        const OpenFile file(path);
        if (ReadFileStart(file.fd(), into.data(), into.size())) _exit(1);
        TouchPastTheEnd(path);
        _exit(0);
    };
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // In a sanitizer build the handler from before is the sanitizer's: it
    // reports the bus error and exits instead of letting the signal kill.
    const auto exitedWithError = [](int status) {
        return WIFEXITED(status) && WEXITSTATUS(status) != 0;
    };
    EXPECT_EXIT(readThenTouch(), exitedWithError, "Sanitizer: BUS");
#else
    EXPECT_EXIT(readThenTouch(), ::testing::KilledBySignal(SIGBUS), "");
#endif
    EXPECT_EXIT(
        {
            struct sigaction own {};
            own.sa_sigaction = ExitWith42;
            own.sa_flags = SA_SIGINFO;
            sigaction(SIGBUS, &own, nullptr);
            readThenTouch();
        },
        ::testing::ExitedWithCode(42), "");
}

}  // namespace
