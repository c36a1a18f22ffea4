#include "platform/avifile/OutputFile.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sw::avifile {
namespace {

constexpr size_t kBufferBytes = size_t(4) << 20;
// Blocks at least this large are written straight from the caller's memory.
constexpr size_t kDirectBytes = size_t(256) << 10;
// Written data is handed to the disk in steps of this many bytes.
constexpr uint64_t kWritebackBytes = uint64_t(8) << 20;

}  // namespace

OutputFile::~OutputFile() {
    Abandon();
}

bool OutputFile::Open(const char* path) {
    fd_ = file_.Open(path);
    if (fd_ < 0) {
        return Fail();
    }
    buffer_.reserve(kBufferBytes);
    return true;
}

bool OutputFile::Fail() {
    failed_ = true;
    return false;
}

bool OutputFile::WriteGathered(iovec* parts, int count) {
    while (count > 0) {
        const ssize_t written = ::writev(fd_, parts, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return Fail();
        }
        size_t left = size_t(written);
        while (count > 0 && left >= parts->iov_len) {
            left -= parts->iov_len;
            ++parts;
            --count;
        }
        if (count > 0) {
            parts->iov_base = static_cast<uint8_t*>(parts->iov_base) + left;
            parts->iov_len -= left;
        }
    }
    return true;
}

bool OutputFile::Flush() {
    if (failed_ || fd_ < 0) {
        return Fail();
    }
    if (buffer_.empty()) {
        return true;
    }
    iovec part{buffer_.data(), buffer_.size()};
    const bool written = WriteGathered(&part, 1);
    buffer_.clear();
    if (written) StartWriteback();
    return written;
}

bool OutputFile::Append(const void* data, size_t size) {
    if (failed_ || fd_ < 0) {
        return Fail();
    }
    if (size >= kDirectBytes) {
        iovec part{const_cast<void*>(data), size};
        if (!Flush() || !WriteGathered(&part, 1)) {
            return false;
        }
        position_ += size;
        StartWriteback();
        return true;
    } else {
        if (buffer_.size() + size > kBufferBytes && !Flush()) {
            return false;
        }
        const auto* bytes = static_cast<const uint8_t*>(data);
        buffer_.insert(buffer_.end(), bytes, bytes + size);
    }
    position_ += size;
    return true;
}

bool OutputFile::AppendChunk(uint32_t id, const void* data, uint32_t size) {
    uint8_t header[8];
    std::memcpy(header, &id, 4);
    std::memcpy(header + 4, &size, 4);
    static const uint8_t pad = 0;
    const size_t padBytes = size % 2;
    if (size < kDirectBytes) {
        return Append(header, sizeof header) && Append(data, size) && Append(&pad, padBytes);
    }
    if (!Flush()) {
        return false;
    }
    iovec parts[3] = {{header, sizeof header},
                      {const_cast<void*>(data), size},
                      {const_cast<uint8_t*>(&pad), padBytes}};
    if (!WriteGathered(parts, padBytes != 0 ? 3 : 2)) {
        return false;
    }
    position_ += sizeof header + size + padBytes;
    StartWriteback();
    return true;
}

bool OutputFile::WriteAt(uint64_t offset, const void* data, size_t size) {
    if (offset + size > position_ || !Flush()) {
        return Fail();
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const ssize_t written = ::pwrite(fd_, bytes, size, off_t(offset));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return Fail();
        }
        bytes += written;
        offset += uint64_t(written);
        size -= size_t(written);
    }
    return true;
}

// Asks the kernel to start writing what has been written so far, without
// waiting for it, so the flush to the disk at the end finds little left to do.
void OutputFile::StartWriteback() {
    if (position_ - writebackStarted_ < kWritebackBytes) return;
    ::sync_file_range(fd_, off64_t(writebackStarted_), off64_t(position_ - writebackStarted_),
                      SYNC_FILE_RANGE_WRITE);
    writebackStarted_ = position_;
}

bool OutputFile::Close() {
    if (fd_ < 0) {
        return false;
    }
    // A new file is on the disk before it takes the old one's name, so a
    // crash leaves one or the other whole, never an empty or partial movie.
    const bool flushed = !failed_ && Flush() && (file_.TemporaryPath().empty() || ::fsync(fd_) == 0);
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return flushed && closed && !failed_;
}

bool OutputFile::Finish() {
    if (Close() && file_.PutInPlace()) {
        return true;
    }
    file_.Remove();
    return false;
}

void OutputFile::Abandon() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    file_.Remove();
}

}  // namespace sw::avifile
