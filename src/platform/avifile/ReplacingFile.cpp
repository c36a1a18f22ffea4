/*
 * Creates a new file beside the one it is to replace and renames it over the target when the
 * caller asks. Open follows symbolic links by hand, then hands the final path to OpenBeside, which
 * picks between a temporary file and writing in place. An empty temporary_ is the shared signal
 * for "nothing to rename or remove", so PutInPlace and Remove both test it. The descriptor belongs
 * to the caller, who closes it before PutInPlace.
 */
#include "platform/avifile/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <random>

namespace sw::avifile {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows when it follows links
constexpr int kNameAttempts = 100;
constexpr size_t kMaxNameBytes = NAME_MAX;
constexpr char kMarker[] = ".stillweave-";
constexpr char kSuffix[] = ".tmp";
constexpr size_t kRandomChars = 6;

size_t FolderEnd(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// The path that symbolic links finally lead to; the last one need not exist.
std::optional<std::string> FollowLinks(std::string path) {
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info{};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        std::string target(size_t(PATH_MAX), '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        // readlink cuts a long target without an error, so a completely filled buffer counts as a
        // failure.
        if (length <= 0 || size_t(length) >= target.size()) {
            return std::nullopt;
        }
        target.resize(size_t(length));
        // A relative target is resolved against the link's own folder: /a/b pointing to c/d gives
        // /a/c/d.
        path = target.front() == '/' ? target : path.substr(0, FolderEnd(path)) + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

// ".NAME.stillweave-XXXXXX.tmp" beside the target, the name cut (at a
// character boundary) so the whole stays within the file system's limit.
std::string TemporaryName(const std::string& target, std::mt19937_64& random) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const size_t folderEnd = FolderEnd(target);
    std::string name = target.substr(folderEnd);
    // With a NAME_MAX of 255 this leaves 255 - 1 - 12 - 6 - 4 = 232 bytes of the original name.
    const size_t room = kMaxNameBytes - 1 - (sizeof kMarker - 1) - kRandomChars - (sizeof kSuffix - 1);
    if (name.size() > room) {
        size_t cut = room;
        while (cut > 0 && (uint8_t(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    std::string unique;
    for (size_t i = 0; i < kRandomChars; ++i) {
        unique += kAlphabet[random() % (sizeof kAlphabet - 1)];
    }
    return target.substr(0, folderEnd) + "." + name + kMarker + unique + kSuffix;
}

// The replaced file's permissions (and, when allowed, its owner) carry over.
void TakeOverAttributes(int fd, const struct stat& replaced) {
    ::fchmod(fd, replaced.st_mode & 07777);
    if (::geteuid() == 0) {
        [[maybe_unused]] const int ignored = ::fchown(fd, replaced.st_uid, replaced.st_gid);
    }
}

}  // namespace

// Best effort: a folder that cannot be opened or flushed is not reported.
void SyncFolderOf(const std::string& path) {
    const size_t end = FolderEnd(path);
    const std::string folder = end == 0 ? "." : path.substr(0, end);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

ReplacingFile::~ReplacingFile() {
    Remove();
}

int ReplacingFile::Open(const char* path) {
    Remove();
    const std::optional<std::string> target = FollowLinks(path);
    if (!target) {
        return -1;
    }
    if (target->empty()) {
        errno = ENOENT;
        return -1;
    }
    target_ = *target;
    return OpenBeside(target_);
}

int ReplacingFile::OpenBeside(const std::string& target) {
    struct stat existing{};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return -1;
    }
    if (exists && S_ISDIR(existing.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    // temporary_ stays empty here, which PutInPlace later takes as already done.
    if (exists && !S_ISREG(existing.st_mode)) {
        return ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    }
    // A rename needs write permission on the folder only, so without this test a read-only file
    // would be replaced.
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        return -1;
    }
    std::mt19937_64 random(std::random_device{}() ^ uint64_t(::getpid()) << 32);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = TemporaryName(target, random);
        // O_EXCL refuses a name that already exists, even as a dangling link; only that case tries
        // another name.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temporary_ = name;
            note_.emplace(temporary_);
            if (exists) TakeOverAttributes(fd, existing);
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

bool ReplacingFile::PutInPlace() {
    if (temporary_.empty()) {
        return true;  // written in place
    }
    // Both names lie in one folder, so the switch is atomic: the path shows either the old file or
    // the new one.
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Remove();
        return false;
    }
    // The temporary name is gone after the rename; clearing it keeps the destructor from unlinking
    // whatever might take that name later.
    temporary_.clear();
    note_.reset();
    SyncFolderOf(target_);
    return true;
}

// Can be called repeatedly; after the first call, or after PutInPlace, it does nothing.
void ReplacingFile::Remove() {
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        note_.reset();
    }
}

}  // namespace sw::avifile
