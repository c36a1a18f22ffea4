/*
 * Reads and writes whole files through POSIX descriptors, turning errno values into the run time's
 * errors. Read checks the opened descriptor rather than the path, then fills a buffer of the
 * reported size. Write goes through a ReplacingFile, and the new content takes the path only after
 * all bytes are written and the descriptor has closed without error.
 */
#include "palette/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "palette/Descriptor.h"
#include "platform/avifile/ReplacingFile.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeErrors.h"

namespace sw::filebytes {
namespace {

[[noreturn]] void RaiseForErrno(int errnoValue) { rt::Raise(rt::NumberForErrno(errnoValue)); }

Descriptor OpenOrRaise(const std::string& path, int flags) {
    // A pipe would block a read open until a writer comes; non-blocking
    // opens it at once so the type check below can refuse it.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) rt::Raise(rt::NumberForOpenFailure(path, errno));
    // Descriptor cannot be copied, so it is built directly in the return statement.
    return Descriptor(fd);
}

// A failed write says which file and the system's reason beside the run
// time's description.
[[noreturn]] void RaiseForWrite(int32_t number, const std::string& path, int errnoValue) {
    throw rt::MakeError(number).WithDetail(path + ": " + std::strerror(errnoValue));
}

}  // namespace

std::string Read(const std::string& path) {
    Descriptor file = OpenOrRaise(path, O_RDONLY);
    struct stat st{};
    if (::fstat(file.get(), &st) != 0) RaiseForErrno(errno);
    if (!S_ISREG(st.st_mode)) {
        throw rt::MakeError(rt::kPathFileAccessError).WithDetail(path + ": not a regular file");
    }

    std::string bytes;
    try {
        bytes.resize(static_cast<size_t>(st.st_size));
    } catch (const std::bad_alloc&) {
        rt::Raise(rt::kOutOfMemory);
    } catch (const std::length_error&) {
        rt::Raise(rt::kOutOfMemory);
    }
    size_t done = 0;
    // One read may return fewer bytes than asked, so it goes on from done; a signal's EINTR just
    // tries again. Bytes appended after fstat are not read.
    while (done < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) RaiseForErrno(errno);
        if (n == 0) break;  // the file shrank while being read
        done += static_cast<size_t>(n);
    }
    // Cuts off the unfilled tail when the file ended early.
    bytes.resize(done);
    return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
    avifile::ReplacingFile replacing;
    const int fd = replacing.Open(path.c_str());
    if (fd < 0) {
        // Saved at once, because the calls that build the error could change errno.
        const int reason = errno;
        RaiseForWrite(rt::NumberForOpenFailure(path, reason), path, reason);
    }
    // Declared after replacing, so on a throw the descriptor closes before the ReplacingFile goes.
    Descriptor file(fd);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so it is reported as a full disk instead of
            // looping forever.
            const int reason = n < 0 ? errno : ENOSPC;
            RaiseForWrite(rt::NumberForErrno(reason), path, reason);
        }
        done += static_cast<size_t>(n);
    }
    const bool replaces = !replacing.TemporaryPath().empty();
    // The order matters: flush, close, then rename, each tried only if the one before succeeded.
    // The flush is skipped when there is no temporary file.
    if ((replaces && ::fsync(file.get()) != 0) || file.Close() != 0 || !replacing.PutInPlace()) {
        const int reason = errno;
        RaiseForWrite(rt::NumberForErrno(reason), path, reason);
    }
}

}  // namespace sw::filebytes
