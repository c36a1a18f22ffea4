#pragma once

// The words a frame's text stamp shows for its picture.

#include <cstdint>
#include <string>

#include "stamp/Settings.h"

namespace sw::stamp {

// A local time (microseconds since the epoch, as the capture times are
// kept) in a format of strftime's conversions (TimeFormatProblem's).
std::string FormatTime(const std::string& format, int64_t microseconds);

struct StampWords {
    std::string text;
    // A taken stamp for a picture without a capture time: it shows the
    // file's time instead.
    bool fileTimeInstead = false;
};

// `number` is the picture's place in the movie, from 1.
StampWords WordsFor(const TextStamp& stamp, const std::string& path, int64_t number);

}  // namespace sw::stamp
