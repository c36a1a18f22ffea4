#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sw::pictures {

// When the picture was taken, from its EXIF block: DateTimeOriginal with
// SubSecTimeOriginal, or DateTimeDigitized when there is no original time,
// read as the local time it is written in; microseconds since the epoch.
// Nothing for a file without either (or one that cannot be read).
std::optional<int64_t> ReadCaptureTime(const std::string& path);

// "YYYY:MM:DD HH:MM:SS" and the digits of a fraction of a second ("" for
// none), as local time: microseconds since the epoch. Nothing for a text
// of another form or an unset date (zeros or blanks).
std::optional<int64_t> ParseExifTime(const std::string& dateTime, const std::string& subSeconds);

}  // namespace sw::pictures
