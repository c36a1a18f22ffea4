/*
 * Translates stamp settings to and from the words typed for them, and checks typed numbers and
 * time formats. The two tables serve both directions, so a word read by StampFor or CornerNamed is
 * the one WordOf or CornerName writes. CommandLineArguments builds on those writers, while
 * SizeShare and OpacityValue both read through Decimal and then apply their own range.
 */
#include "stamp/Words.h"

#include <charconv>
#include <cstring>

namespace sw::stamp {
namespace {

constexpr struct {
    What what;
    const char* word;
} kWords[] = {
    {What::Taken, "taken"},
    {What::Modified, "modified"},
    {What::Frame, "frame"},
    {What::Name, "name"},
};

constexpr struct {
    Corner corner;
    const char* name;
} kCorners[] = {
    {Corner::TopLeft, "top-left"},
    {Corner::TopRight, "top-right"},
    {Corner::BottomLeft, "bottom-left"},
    {Corner::BottomRight, "bottom-right"},
};

// A plain decimal number, as typed: digits with at most one point.
std::optional<double> Decimal(const std::string& value) {
    // from_chars alone would also take a minus sign, an exponent such as 1e5, or "inf"; the
    // character check refuses these first.
    if (value.empty() || value.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // "1.2.3" parses as 1.2 and stops at the second point, so an end short of the last character
    // is a refusal.
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return number;
}

}  // namespace

TextStamp StampFor(const std::string& value) {
    TextStamp stamp;
    stamp.what = What::Text;
    for (const auto& word : kWords) {
        if (value == word.word) stamp.what = word.what;
    }
    // Stays empty for the four words; the match is exact, so "Taken" is a text of its own.
    if (stamp.what == What::Text) stamp.text = value;
    return stamp;
}

std::string WordOf(const TextStamp& stamp) {
    for (const auto& word : kWords) {
        if (stamp.what == word.what) return word.word;
    }
    return stamp.text;
}

std::optional<Corner> CornerNamed(const std::string& name) {
    for (const auto& corner : kCorners) {
        if (name == corner.name) return corner.corner;
    }
    return std::nullopt;
}

const char* CornerName(Corner corner) {
    for (const auto& entry : kCorners) {
        if (corner == entry.corner) return entry.name;
    }
    return "bottom-right";
}

std::string TimeFormatProblem(const std::string& format) {
    // Steps over both characters of a conversion, so "%%d" reads as a literal % followed by a
    // plain d.
    for (size_t at = format.find('%'); at != std::string::npos; at = format.find('%', at + 2)) {
        if (at + 1 == format.size()) return "ends in a lone %";
        const char conversion[3] = {'%', format[at + 1], 0};
        if (!std::strstr(kTimeConversions, conversion)) {
            return std::string("has ") + conversion + ", which is not one of " + kTimeConversions;
        }
    }
    return {};
}

std::vector<std::string> CommandLineArguments(const Settings& settings) {
    std::vector<std::string> arguments;
    if (const auto& text = settings.text) {
        arguments.insert(arguments.end(), {"--stamp", WordOf(*text), "--stamp-position", CornerName(text->corner),
                                           "--stamp-size", std::to_string(text->size)});
        // The other kinds show no time, so they get no format option.
        if (text->what == What::Taken || text->what == What::Modified) {
            arguments.insert(arguments.end(), {"--stamp-format", text->timeFormat});
        }
    }
    if (const auto& mark = settings.watermark) {
        arguments.insert(arguments.end(), {"--watermark", mark->path, "--watermark-opacity",
                                           std::to_string(mark->opacity), "--watermark-position",
                                           CornerName(mark->corner)});
    }
    return arguments;
}

std::optional<double> SizeShare(const std::string& value) {
    const auto share = Decimal(value);
    return share && *share >= 0.01 && *share <= 0.5 ? share : std::nullopt;
}

std::optional<double> OpacityValue(const std::string& value) {
    const auto opacity = Decimal(value);
    // Needs no lower bound: Decimal lets no minus sign through.
    return opacity && *opacity <= 1 ? opacity : std::nullopt;
}

}  // namespace sw::stamp
