/*
 * Reads the time a picture was taken from its EXIF tags with exiv2. ReadCaptureTime opens the
 * file, fetches the tags through TagText and hands each date with its fraction to ParseExifTime,
 * the original time first. An absent tag becomes an empty string, which fails the parser's length
 * check, so a missing date and a malformed one both lead on to the next pair or to nothing.
 */
#include "platform/pictures/CaptureTime.h"

#include <exiv2/exiv2.hpp>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace sw::pictures {
namespace {

std::string TagText(const Exiv2::ExifData& exif, const char* key) {
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    return found == exif.end() ? std::string() : found->toString();
}

}  // namespace

std::optional<int64_t> ParseExifTime(const std::string& dateTime, const std::string& subSeconds) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // The %n count is not among the six results. It refuses "2024:1:05 10:20:30Z", which is 19
    // characters long but parses only 18; text after the 19th character is ignored.
    if (dateTime.size() < 19 ||
        std::sscanf(dateTime.c_str(), "%4d:%2d:%2d %2d:%2d:%2d%n", &year, &month, &day, &hour,
                    &minute, &second, &used) != 6 ||
        used != 19 || year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 ||
        minute > 59 || second > 60) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether summer time applied on that date.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == std::time_t(-1)) return std::nullopt;
    int64_t micro = 0;
    int64_t unit = 100000;
    // Each digit is worth a tenth of the one before: "25" gives 200000 + 50000 microseconds. From
    // the seventh digit on, unit is 0 and nothing more is added.
    for (const char digit : subSeconds) {
        if (!std::isdigit(static_cast<unsigned char>(digit))) break;
        micro += (digit - '0') * unit;
        unit /= 10;
    }
    return int64_t(seconds) * 1000000 + micro;
}

std::optional<int64_t> ReadCaptureTime(const std::string& path) {
    static std::once_flag quiet;
    std::call_once(quiet, [] { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); });
    try {
        auto image = Exiv2::ImageFactory::open(path);
        if (!image.get()) return std::nullopt;
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        if (auto original = ParseExifTime(TagText(exif, "Exif.Photo.DateTimeOriginal"),
                                          TagText(exif, "Exif.Photo.SubSecTimeOriginal"))) {
            return original;
        }
        return ParseExifTime(TagText(exif, "Exif.Photo.DateTimeDigitized"),
                             TagText(exif, "Exif.Photo.SubSecTimeDigitized"));
    } catch (const std::exception&) {
        return std::nullopt;  // no metadata to read: the file date stands in
    }
}

}  // namespace sw::pictures
