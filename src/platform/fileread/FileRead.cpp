#include "platform/fileread/FileRead.h"

#include <cerrno>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

#include "platform/fileread/MappedCopy.h"

namespace sw::fileread {
namespace {

// Below this, mapping and unmapping cost more than read()'s page copies.
constexpr size_t kMapFrom = size_t(256) << 10;

bool ReadInPieces(int fd, uint8_t* to, size_t bytes) {
    size_t done = 0;
    while (done < bytes) {
        const ssize_t got = ::pread(fd, to + done, bytes - done, off_t(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) {
            errno = EIO;  // the file ended early
            return false;
        }
        done += size_t(got);
    }
    return true;
}

}  // namespace

bool ReadFileStart(int fd, void* to, size_t bytes) {
    auto* out = static_cast<uint8_t*>(to);
    if (bytes < kMapFrom) return ReadInPieces(fd, out, bytes);
    void* mapped = ::mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, fd, 0);
    // Files that cannot be mapped (some special file systems) are read.
    if (mapped == MAP_FAILED) return ReadInPieces(fd, out, bytes);
    const bool copied = CopyFromMapping(out, mapped, bytes);
    ::munmap(mapped, bytes);
    if (!copied) errno = EIO;
    return copied;
}

}  // namespace sw::fileread
