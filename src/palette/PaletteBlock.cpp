/*
 * Reads and writes a palette as a block inside a file: a 32-bit count, then that many four-byte
 * colour records, copied raw in the machine's own byte order. Both directions go through helpers
 * that repeat pread or pwrite at explicit offsets until the whole range is done, so no file
 * position is kept. Load and Save report a failed open, read or write as false.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "palette/Descriptor.h"
#include "palette/cPalette.h"

namespace sw {
namespace {

using filebytes::Descriptor;

constexpr int32_t kMaxBlockCount = 4097;

// Bytes that arrived from `offset` on, up to `size`.
size_t ReadAt(int fd, void* buffer, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, static_cast<char*>(buffer) + done, size - done,
                                  offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        // Zero means end of file, so a short file gives fewer bytes than asked and the caller
        // compares the count.
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

bool WriteAt(int fd, const void* buffer, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, static_cast<const char*>(buffer) + done, size - done,
                                   offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool cPalette::Load(const std::string& sFileName, int32_t& lPosition) {
    // Non-blocking, so that a pipe given as the file cannot hang the call.
    Descriptor file(::open(sFileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.ok()) return false;
    if (lPosition < 0) lPosition = 0;

    int32_t count = 0;
    if (ReadAt(file.get(), &count, sizeof count, lPosition) != sizeof count) return false;
    // The bound is checked before any allocation and keeps the size below at no more than 4 + 4 *
    // 4097 = 16392 bytes.
    if (count < 1 || count > kMaxBlockCount) return false;
    const int32_t blockSize = 4 + 4 * count;
    // Past 2 GiB the advanced position could not be told; such a block is
    // refused like any other unreadable one.
    if (lPosition > std::numeric_limits<int32_t>::max() - blockSize) return false;

    // From here on the old colours are gone: when the entries are cut short, the call fails with
    // count entries, black where no bytes arrived.
    ResetToBlack(count);
    const size_t entryBytes = 4 * static_cast<size_t>(count);
    if (ReadAt(file.get(), entries_.data(), entryBytes, off_t{lPosition} + 4) != entryBytes) {
        return false;
    }
    lPosition += blockSize;
    return true;
}

bool cPalette::Save(const std::string& sFileName, int32_t lPosition) const {
    Descriptor file(::open(sFileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file.ok()) return false;
    const off_t start = lPosition > 0 ? lPosition : 0;
    const int32_t count = Count();
    return WriteAt(file.get(), &count, sizeof count, start) &&
           WriteAt(file.get(), entries_.data(), 4 * entries_.size(), start + 4);
}

}  // namespace sw
