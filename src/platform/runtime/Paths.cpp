/*
 * Answers questions about paths and picks the run-time number for a failed open. DirectoryExists
 * and FileExists both rest on PathAttributes, which asks the system anew at each call, while the
 * small helpers cut paths purely as text.
 */
#include "platform/runtime/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/runtime/RuntimeErrors.h"

namespace sw::rt {
namespace {

bool HasWildcard(const std::string& path) { return path.find_first_of("*?") != std::string::npos; }

// Stops at one character so that the root "/" survives.
std::string StripTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string LastName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ParentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ExecutablePath() {
    char buffer[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length. On
    // failure it is empty, and AppPath then gives ".".
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

}  // namespace

std::optional<uint32_t> PathAttributes(const std::string& path) {
    if (path.empty()) return std::nullopt;
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    uint32_t attributes = 0;
    if (S_ISDIR(st.st_mode)) attributes |= kAttrDirectory;
    else if (!S_ISREG(st.st_mode)) attributes |= kAttrSystem;
    // Without the strip, "/a/.b/" would have an empty last name and not count as hidden.
    const std::string name = LastName(StripTrailingSlashes(path));
    if (!name.empty() && name.front() == '.' && name != "." && name != "..") attributes |= kAttrHidden;
    if (::access(path.c_str(), W_OK) != 0 && errno == EACCES) attributes |= kAttrReadOnly;
    return attributes;
}

bool DirectoryExists(const std::string& path) {
    if (path.empty() || HasWildcard(path)) return false;
    const auto attributes = PathAttributes(path);
    return attributes && (*attributes & kAttrDirectory);
}

bool FileExists(const std::string& path) {
    if (path.empty() || HasWildcard(path) || path.back() == '/') return false;
    const auto attributes = PathAttributes(path);
    // The read-only bit is not tested, so a write-protected file still exists.
    return attributes && (*attributes & (kAttrDirectory | kAttrHidden | kAttrSystem)) == 0;
}

std::string WithTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string AppPath() { return ParentOf(ExecutablePath()); }

int32_t NumberForOpenFailure(const std::string& path, int errnoValue) {
    // ENOENT can mean a missing file or a missing directory. For "/a/b" the result is 76 when "/a"
    // is missing and 53 when it is there.
    if (errnoValue == ENOENT && !DirectoryExists(ParentOf(path))) return kPathNotFound;
    return NumberForErrno(errnoValue);
}

}  // namespace sw::rt
