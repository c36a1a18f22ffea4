/*
 * Reads typed durations into milliseconds and writes milliseconds back as seconds. ParseDuration
 * picks the reading by suffix, and SecondsPart parses the digits for all of them, in integers so
 * that no rounding creeps in. The range check comes last and covers every form.
 */
#include "frames/TimeText.h"

#include <charconv>

namespace sw::frames {
namespace {

constexpr int64_t kDayMs = 24LL * 3600 * 1000;

// "12" or "12.345": milliseconds; three decimals at most.
std::optional<int64_t> SecondsPart(std::string_view text) {
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    // Six digits at most keep the later multiplications far from overflow; a point with nothing
    // after it is refused.
    if (whole.empty() || whole.size() > 6 || fraction.size() > 3 ||
        (point != std::string_view::npos && fraction.empty())) {
        return std::nullopt;
    }
    int64_t seconds = 0;
    int64_t parts = 0;
    const auto [stop, error] = std::from_chars(whole.data(), whole.data() + whole.size(), seconds);
    // from_chars accepts a minus sign, so "-0" has to be refused here.
    if (error != std::errc() || stop != whole.data() + whole.size() || whole[0] == '-' || whole[0] == '+') return std::nullopt;
    // Missing decimals count as zeros, so "2.5" gives 500 parts.
    for (size_t i = 0; i < 3; ++i) {
        const char digit = i < fraction.size() ? fraction[i] : '0';
        if (digit < '0' || digit > '9') return std::nullopt;
        parts = parts * 10 + (digit - '0');
    }
    return seconds * 1000 + parts;
}

std::optional<int64_t> Clock(std::string_view text) {
    int64_t total = 0;
    int fields = 0;
    while (true) {
        const size_t colon = text.find(':');
        if (colon == std::string_view::npos) break;
        const auto field = SecondsPart(text.substr(0, colon));
        if (!field || *field % 1000 != 0 || ++fields > 2) return std::nullopt;
        // Each colon moves the total up one unit: "1:02:03.5" goes 60, then (60 + 2) * 60 = 3720,
        // and ends as 3723500.
        total = (total + *field / 1000) * 60;
        text.remove_prefix(colon + 1);
    }
    const auto seconds = SecondsPart(text);
    // Seconds must stay below 60 only after a colon; "90" alone is fine.
    if (!seconds || (fields > 0 && *seconds >= 60000)) return std::nullopt;
    return total * 1000 + *seconds;
}

}  // namespace

std::optional<int64_t> ParseDuration(std::string_view text) {
    std::optional<int64_t> ms;
    // Tested before 's', which also ends "500ms". The number is read as seconds, so 500000 is
    // divided back to 500, and a fraction of a millisecond is refused.
    if (text.ends_with("ms")) {
        const auto value = SecondsPart(text.substr(0, text.size() - 2));
        if (value && *value % 1000 == 0) ms = *value / 1000;
    } else if (text.ends_with('s')) {
        ms = SecondsPart(text.substr(0, text.size() - 1));
    } else {
        ms = Clock(text);
    }
    if (!ms || *ms < 1 || *ms > kDayMs) return std::nullopt;
    return ms;
}

std::string SecondsText(int64_t ms) {
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000 != 0) {
        // Adding 1000 keeps the leading zeros: 40 becomes "1040", then "040", then "04".
        std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
        while (fraction.back() == '0') fraction.pop_back();
        text += "." + fraction;
    }
    return text + " s";
}

}  // namespace sw::frames
