/*
 * Decides whether an existing output may be replaced, and holds a movie bound for standard output
 * in a temporary file until it can be copied out. A caller constructs TemporaryMovie, checks that
 * Path() is not empty, has the movie written there and then calls CopyTo. Failures come back as
 * text, where an empty string means success.
 */
#include "cli/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

namespace sw::cli {
namespace {

constexpr size_t kCopyChunk = 1 << 20;

// Something is in the way at the path: a file, a link (even a dangling one),
// anything but a directory, which the writer refuses on its own.
bool FileInTheWay(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return false;
    // lstat has already found an entry, so a stat that fails here means a dangling link, which
    // counts as in the way; a link to a directory does not.
    return !(stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode));
}

bool AnswerIsYes(std::string answer) {
    for (char& c : answer) c = char(std::tolower(static_cast<unsigned char>(c)));
    while (!answer.empty() && (answer.back() == ' ' || answer.back() == '\r')) answer.pop_back();
    return answer == "y" || answer == "yes";
}

// write may take only part of the bytes, as a pipe often does, so the rest is offered again. On
// failure errno is left for CopyTo to read.
bool WriteAll(int descriptor, const char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

}  // namespace

std::string OverwriteRefusal(const std::string& output, CliOptions::Overwrite policy, bool canAsk,
                             std::istream& answers, std::ostream& prompt) {
    using Overwrite = CliOptions::Overwrite;
    if (output == "-" || policy == Overwrite::Always || !FileInTheWay(output)) return {};
    if (policy == Overwrite::Never) return output + " exists and --no-overwrite keeps it.";
    if (!canAsk) return output + " exists; use -y to replace it.";
    prompt << output << " exists. Replace it? [y/N] " << std::flush;
    std::string answer;
    // At end of input the answer stays empty, which is not a yes, so the file is kept.
    std::getline(answers, answer);
    return AnswerIsYes(answer) ? "" : output + " exists; not replaced.";
}

TemporaryMovie::TemporaryMovie() {
    const char* folder = std::getenv("TMPDIR");
    std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/stillweave-XXXXXX";
    // mkstemp overwrites the X's in place, so it needs a writable, terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) {
        failure_ = "Could not make a temporary file " + pattern + ": " + std::strerror(errno);
        return;
    }
    close(descriptor);
    path_ = name.data();
    note_.emplace(path_);
}

TemporaryMovie::~TemporaryMovie() {
    // The body runs before note_ is destroyed, so the note outlives the file.
    if (!path_.empty()) unlink(path_.c_str());
}

std::string TemporaryMovie::CopyTo(int descriptor) const {
    const int file = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return path_ + ": " + std::strerror(errno);
    // A reader that went away is reported like any failed write, so the
    // temporary file is still removed.
    void (*const previous)(int) = std::signal(SIGPIPE, SIG_IGN);
    std::vector<char> chunk(kCopyChunk);
    std::string failure;
    for (;;) {
        const ssize_t got = read(file, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failure = path_ + ": " + std::strerror(errno);
        if (got <= 0) break;
        if (!WriteAll(descriptor, chunk.data(), size_t(got))) {
            // Read before the signal and close calls below, which could change errno.
            failure = std::strerror(errno);
            break;
        }
    }
    std::signal(SIGPIPE, previous);
    close(file);
    return failure;
}

}  // namespace sw::cli
