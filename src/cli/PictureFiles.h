#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sw::cli {

// A file name with one frame number in it, written %d, %Nd or %0Nd (the
// number padded with zeros to N digits either way); %% stands for a %.
struct NumberedPattern {
    std::string before;  // the text before the number, %% already made %
    std::string after;
    int32_t digits = 0;  // at least this many, padded with zeros

    // The file name of frame number `number`.
    std::string PathOf(int64_t number) const;
};

// Nothing when the text holds no frame number, more than one, or a % that is
// neither %% nor a frame number.
std::optional<NumberedPattern> ParseNumberedPattern(std::string_view text);

// How many numbers from the start are looked at for the first file when no
// start number is given (0 to 4, so both frame0 and frame1 start a sequence).
constexpr int64_t kStartSearch = 5;

// The files of a pattern, from the first number up to the first missing one.
// With a start number the sequence starts there exactly; without one, at the
// first number from 0 to 4 whose file exists. Empty when there is none.
std::vector<std::string> ExpandPattern(const NumberedPattern& pattern,
                                       std::optional<int32_t> startNumber);

// The paths of a list file and the durations some of them are given.
struct FileList {
    std::vector<std::string> paths;
    std::map<std::string, int64_t> durations;  // milliseconds, by path
};

// One path per line of the text; a carriage return before the line break is
// dropped and empty lines are skipped, so lists written on any system work.
// A line may end in a duration after a blank or tab ("frame.png 2s", as
// --length takes it): how long that picture stays. A last word that is no
// duration belongs to the path.
FileList ReadFileList(std::istream& list);

// True for an existing regular file (a link to one counts).
bool IsRegularFile(const std::string& path);

}  // namespace sw::cli
