#include "platform/fileread/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

#include "platform/fileread/MappedCopy.h"

namespace sw::fileread {
namespace {

// Below this, mapping and unmapping cost more than read()'s page copies.
constexpr size_t kMapFrom = size_t(256) << 10;
constexpr size_t kPiece = size_t(1) << 20;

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
    // Piece by piece, each let go once copied, so the file's pages are not
    // counted twice in the program's memory (the mapping and the copy).
    const auto* from = static_cast<uint8_t*>(mapped);
    bool copied = true;
    for (size_t done = 0; copied && done < bytes; done += kPiece) {
        const size_t piece = std::min(kPiece, bytes - done);
        copied = CopyFromMapping(out + done, from + done, piece);
        ::madvise(const_cast<uint8_t*>(from) + done, piece, MADV_DONTNEED);
    }
    ::munmap(mapped, bytes);
    if (!copied) errno = EIO;
    return copied;
}

}  // namespace sw::fileread
