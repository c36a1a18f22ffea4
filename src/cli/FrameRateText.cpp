/*
 * Turns the text of a frame rate into an exact rate and scale, using integers throughout so that
 * nothing is rounded. Parse handles the names and the slash form and hands the rest to Decimal;
 * both give a fraction that may still be zero or reducible. ParseFrameRate refuses the zeros,
 * reduces the fraction and picks the scale.
 */
#include "cli/FrameRateText.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>

namespace sw::cli {
namespace {

constexpr uint64_t kDurationScale = 100000;
constexpr uint64_t kMaxField = std::numeric_limits<uint32_t>::max();
// Digits of a decimal beyond which the fraction could not fit the fields.
constexpr size_t kMaxDigits = 18;

struct Fraction {
    uint64_t numerator = 0;
    uint64_t denominator = 1;
};

std::optional<uint64_t> Digits(std::string_view text) {
    uint64_t value = 0;
    if (text.empty() || text.size() > kMaxDigits) return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing has to use up the whole text, so "25x" is refused, and so is a second point in a
    // decimal.
    if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    return value;
}

// "25", "29.97" or ".5": digits with at most one point among them.
std::optional<Fraction> Decimal(std::string_view text) {
    const size_t point = text.find('.');
    if (point == std::string_view::npos) {
        const auto whole = Digits(text);
        return whole ? std::optional<Fraction>({*whole, 1}) : std::nullopt;
    }
    std::string joined(text.substr(0, point));
    const std::string_view decimals = text.substr(point + 1);
    joined += decimals;
    // The point is dropped and made up for by the denominator: "29.97" becomes 2997 over 100 and
    // ".5" becomes 5 over 10. "25." is refused for having no decimals.
    const auto value = Digits(joined);
    if (!value || decimals.empty() || decimals.find('.') != std::string_view::npos) {
        return std::nullopt;
    }
    uint64_t denominator = 1;
    // Digits has already limited the joined text to 18 digits, so this is at most 10^18 and fits
    // 64 bits.
    for (size_t i = 0; i < decimals.size(); ++i) denominator *= 10;
    return Fraction{*value, denominator};
}

std::optional<Fraction> Parse(std::string_view text) {
    if (text == "ntsc") return Fraction{30000, 1001};
    if (text == "ntsc-film") return Fraction{24000, 1001};
    if (text == "pal") return Fraction{25, 1};
    if (text == "film") return Fraction{24, 1};
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return Decimal(text);
    const auto numerator = Digits(text.substr(0, slash));
    const auto denominator = Digits(text.substr(slash + 1));
    if (!numerator || !denominator) return std::nullopt;
    return Fraction{*numerator, *denominator};
}

}  // namespace

std::optional<avi::FrameRate> ParseFrameRate(std::string_view text) {
    std::optional<Fraction> fraction = Parse(text);
    if (!fraction || fraction->numerator == 0 || fraction->denominator == 0) return std::nullopt;
    const uint64_t common = std::gcd(fraction->numerator, fraction->denominator);
    const uint64_t numerator = fraction->numerator / common;
    const uint64_t denominator = fraction->denominator / common;
    // A denominator that divides 100000 makes the rate over 100000 whole.
    if (kDurationScale % denominator == 0 &&
        numerator <= kMaxField * denominator / kDurationScale) {
        // 29.97 is 2997/100 and goes out as 2997000/100000. A rate of 50000 would overflow the
        // field at this scale, so it falls through and stays 50000/1, as 30000/1001 does because
        // 1001 does not divide 100000.
        return avi::FrameRate{uint32_t(numerator * (kDurationScale / denominator)),
                              uint32_t(kDurationScale)};
    }
    if (numerator > kMaxField || denominator > kMaxField) return std::nullopt;
    return avi::FrameRate{uint32_t(numerator), uint32_t(denominator)};
}

}  // namespace sw::cli
