#include "cli/PictureFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <istream>

#include "frames/TimeText.h"

namespace sw::cli {
namespace {

constexpr int32_t kMaxDigits = 18;

// Reads "%d", "%4d" or "%04d" at `at` (which holds the '%'); the width, or
// nothing when that is no frame number. `at` moves past it.
std::optional<int32_t> FrameNumberAt(std::string_view text, size_t& at) {
    size_t i = at + 1;
    int32_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        digits = digits * 10 + (text[i++] - '0');
        if (digits > kMaxDigits) return std::nullopt;
    }
    if (i == text.size() || text[i] != 'd') return std::nullopt;
    at = i + 1;
    return digits;
}

}  // namespace

std::string NumberedPattern::PathOf(int64_t number) const {
    std::string digitsText = std::to_string(number);
    if (int32_t(digitsText.size()) < digits) {
        digitsText.insert(0, size_t(digits) - digitsText.size(), '0');
    }
    return before + digitsText + after;
}

std::optional<NumberedPattern> ParseNumberedPattern(std::string_view text) {
    NumberedPattern pattern;
    bool numbered = false;
    for (size_t at = 0; at < text.size();) {
        std::string& literal = numbered ? pattern.after : pattern.before;
        if (text[at] != '%') {
            literal += text[at++];
        } else if (at + 1 < text.size() && text[at + 1] == '%') {
            literal += '%';
            at += 2;
        } else {
            const std::optional<int32_t> digits = FrameNumberAt(text, at);
            if (!digits || numbered) return std::nullopt;
            pattern.digits = *digits;
            numbered = true;
        }
    }
    return numbered ? std::optional(pattern) : std::nullopt;
}

std::vector<std::string> ExpandPattern(const NumberedPattern& pattern,
                                       std::optional<int32_t> startNumber) {
    int64_t number = startNumber.value_or(0);
    const int64_t lastStart = startNumber ? number : number + kStartSearch - 1;
    while (number < lastStart && !IsRegularFile(pattern.PathOf(number))) ++number;
    std::vector<std::string> paths;
    for (; IsRegularFile(pattern.PathOf(number)); ++number) {
        paths.push_back(pattern.PathOf(number));
    }
    return paths;
}

FileList ReadFileList(std::istream& list) {
    FileList files;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const size_t blank = line.find_last_of(" \t");
        // A bare number could be a name's last word: a duration has its unit.
        const std::string last = blank == std::string::npos ? "" : line.substr(blank + 1);
        const bool unit = last.find_first_of("s:") != std::string::npos;
        const std::optional<int64_t> duration = unit ? frames::ParseDuration(last) : std::nullopt;
        if (duration) {
            line.erase(line.find_last_not_of(" \t", blank) + 1);
            if (line.empty()) continue;
            files.durations[line] = *duration;
        }
        files.paths.push_back(std::move(line));
    }
    return files;
}

bool IsRegularFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace sw::cli
