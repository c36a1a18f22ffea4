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

// Numbers missing between a pattern's first and last file: the frame
// before them stands in.
struct PatternGap {
    std::string first;    // the first missing file
    std::string last;     // the last one of the run (the same for one)
    std::string standIn;  // the file shown in their place
};

// A pattern's files from the first number to the last one that exists, the
// gaps filled by the file before each.
struct FilledPattern {
    std::vector<std::string> paths;
    std::vector<PatternGap> gaps;
};

// The most frames gaps may add up to: a stray file with a far higher
// number would otherwise make millions of frames.
constexpr int64_t kMaxFilledFrames = 1000000;

// As ExpandPattern, then on past gaps up to the highest number of a file
// the pattern names in its folder. Nothing when the first file is missing;
// the span ends after kMaxFilledFrames frames.
std::optional<FilledPattern> ExpandPatternFillingGaps(const NumberedPattern& pattern,
                                                      std::optional<int32_t> startNumber);

// "Warning: f0005.png is missing; f0004.png stands in for it." (or "f0005.png
// to f0007.png are missing; ... for them.")
std::string GapWarning(const PatternGap& gap);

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
