/*
 * Picks the words a text stamp shows and turns times in microseconds into local time text.
 * WordsFor chooses by the stamp's kind; both time kinds end in FormatTime, and a picture without a
 * capture time falls back to its file's time.
 */
#include "stamp/StampText.h"

#include <sys/stat.h>

#include <ctime>

#include "platform/pictures/CaptureTime.h"

namespace sw::stamp {
namespace {

// The file's modification time; nothing known is the epoch.
int64_t ModifiedTime(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return 0;
    // Nanoseconds are cut to whole microseconds: 1,999 ns count as 1.
    return int64_t(status.st_mtim.tv_sec) * 1000000 + status.st_mtim.tv_nsec / 1000;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string FormatTime(const std::string& format, int64_t microseconds) {
    if (format.empty()) return {};
    // Rounds down before the epoch too: -1 microsecond gives second -1, where plain division would
    // give 0.
    const time_t seconds = time_t(microseconds >= 0 ? microseconds / 1000000 : (microseconds - 999999) / 1000000);
    struct tm local {};
    localtime_r(&seconds, &local);
    // A conversion gives at most a few dozen bytes; the buffer grows until it fits.
    for (size_t room = format.size() * 40 + 64;; room *= 2) {
        std::string text(room, '\0');
        const size_t length = std::strftime(text.data(), room, format.c_str(), &local);
        // strftime returns 0 for a buffer too small and also for a result that is truly empty, so
        // the size limit is what ends the loop for the latter.
        if (length > 0 || room > 65536) {
            text.resize(length);
            return text;
        }
    }
}

StampWords WordsFor(const TextStamp& stamp, const std::string& path, int64_t number) {
    switch (stamp.what) {
        case What::Taken:
            if (const auto taken = pictures::ReadCaptureTime(path)) return {FormatTime(stamp.timeFormat, *taken)};
            return {FormatTime(stamp.timeFormat, ModifiedTime(path)), true};
        case What::Modified: return {FormatTime(stamp.timeFormat, ModifiedTime(path))};
        case What::Frame: return {std::to_string(number)};
        case What::Name: return {BaseName(path)};
        case What::Text: return {stamp.text};
    }
    return {};
}

}  // namespace sw::stamp
