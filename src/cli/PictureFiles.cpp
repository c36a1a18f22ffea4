/*
 * Turns a numbered file name or a list file into the paths of a run's pictures.
 * ParseNumberedPattern splits the text around its number, PathOf puts a number back, and the two
 * expansions probe the disk with the resulting names. Filling gaps builds on the plain expansion:
 * it takes the unbroken leading run, scans the folder for the highest number, then repeats the
 * last existing file wherever a number is missing.
 */
#include "cli/PictureFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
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
        // Checked after each digit, so digits never passes 189 and cannot overflow. "%04d" gives
        // 4, as the leading zero adds nothing, and "%d" gives 0.
        if (digits > kMaxDigits) return std::nullopt;
    }
    if (i == text.size() || text[i] != 'd') return std::nullopt;
    at = i + 1;
    return digits;
}

}  // namespace

std::string NumberedPattern::PathOf(int64_t number) const {
    std::string digitsText = std::to_string(number);
    // Pads but never cuts: with 3 digits, 7 becomes 007 and 1234 stays 1234.
    if (int32_t(digitsText.size()) < digits) {
        digitsText.insert(0, size_t(digits) - digitsText.size(), '0');
    }
    return before + digitsText + after;
}

std::optional<NumberedPattern> ParseNumberedPattern(std::string_view text) {
    NumberedPattern pattern;
    bool numbered = false;
    for (size_t at = 0; at < text.size();) {
        // Literal text goes to before until the number is met and to after from then on:
        // "50%%_%03d.png" gives before "50%_", digits 3 and after ".png".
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
    // With a start number the search loop does not run; without one it stops at 4 at the latest,
    // and the loop below then finds whether that file exists.
    const int64_t lastStart = startNumber ? number : number + kStartSearch - 1;
    while (number < lastStart && !IsRegularFile(pattern.PathOf(number))) ++number;
    std::vector<std::string> paths;
    for (; IsRegularFile(pattern.PathOf(number)); ++number) {
        paths.push_back(pattern.PathOf(number));
    }
    return paths;
}

namespace {

// The highest number of a file in the pattern's folder whose name the
// pattern gives for that number; `least` when none is higher.
int64_t HighestNumber(const NumberedPattern& pattern, int64_t least) {
    const size_t slash = pattern.before.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : pattern.before.substr(0, slash + 1);
    const std::string prefix = slash == std::string::npos ? pattern.before : pattern.before.substr(slash + 1);
    int64_t highest = least;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The name must be longer than prefix and suffix together, so at least one character is
        // left for the number and digits[0] exists.
        if (name.size() <= prefix.size() + pattern.after.size() || !name.starts_with(prefix) ||
            !name.ends_with(pattern.after)) {
            continue;
        }
        const std::string digits =
            name.substr(prefix.size(), name.size() - prefix.size() - pattern.after.size());
        int64_t number = 0;
        const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (failed != std::errc() || end != digits.data() + digits.size() || digits[0] == '-') continue;
        // Rebuilding the name rejects numbers padded differently: with %04d, f5.png reads as 5 but
        // the pattern gives f0005.png.
        const std::string path = pattern.PathOf(number);
        if (number > highest && path.ends_with(name) && IsRegularFile(path)) highest = number;
    }
    return highest;
}

}  // namespace

std::optional<FilledPattern> ExpandPatternFillingGaps(const NumberedPattern& pattern,
                                                      std::optional<int32_t> startNumber) {
    const std::vector<std::string> leading = ExpandPattern(pattern, startNumber);
    if (leading.empty()) return std::nullopt;
    FilledPattern filled{leading, {}};
    // ExpandPattern returns paths, not numbers, so its start is found again by comparing; leading
    // is not empty, so the loop ends.
    int64_t number = startNumber.value_or(0);
    while (pattern.PathOf(number) != leading.front()) ++number;
    const int64_t first = number;
    const int64_t last = std::min(HighestNumber(pattern, first), first + kMaxFilledFrames - 1);
    for (number = first + int64_t(leading.size()); number <= last; ++number) {
        const std::string path = pattern.PathOf(number);
        if (IsRegularFile(path)) {
            filled.paths.push_back(path);
            continue;
        }
        // With files 1, 2 and 5, number 3 opens a gap with 2 standing in, 4 extends it because the
        // gap ended at 3, and the paths become 1, 2, 2, 2, 5.
        if (filled.gaps.empty() || filled.gaps.back().last != pattern.PathOf(number - 1)) {
            filled.gaps.push_back({path, path, filled.paths.back()});
        }
        filled.gaps.back().last = path;
        filled.paths.push_back(filled.gaps.back().standIn);
    }
    return filled;
}

std::string GapWarning(const PatternGap& gap) {
    if (gap.first == gap.last) {
        return "Warning: " + gap.first + " is missing; " + gap.standIn + " stands in for it.";
    }
    return "Warning: " + gap.first + " to " + gap.last + " are missing; " + gap.standIn +
           " stands in for them.";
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
            // With nothing but blanks before the duration, find_last_not_of returns npos, npos + 1
            // is 0 and the whole line goes.
            line.erase(line.find_last_not_of(" \t", blank) + 1);
            if (line.empty()) continue;
            // Must come before the move below, which takes the text out of line.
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
