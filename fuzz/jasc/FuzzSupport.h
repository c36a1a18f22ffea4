#pragma once

// Helpers shared by the palette fuzz entries: a per-process scratch file and
// a check that stops the run loudly (libFuzzer reports the abort as a crash).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace sw::fuzz {

// A file private to this process, on a memory file system when there is
// one, so that each input costs little more than the code under test. It is
// removed when it goes, so replaying a corpus leaves nothing behind.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name) {
        const char* dir = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        path_ = std::string(dir) + "/stillweave-fuzz-" + std::to_string(::getpid()) + "-" + name;
    }
    ~ScratchFile() { ::unlink(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }

    void Write(const uint8_t* data, size_t size) const {
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    std::string path_;
};

inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace sw::fuzz
