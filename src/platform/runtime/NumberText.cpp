/*
 * Reads a 32-bit whole number from typed text. ToLong takes off the blanks and the sign, splits
 * the rest at the separator and lets only digits through. RoundedMagnitude works without the sign,
 * which is put back before the final range check.
 */
#include "platform/runtime/NumberText.h"

#include <clocale>

namespace sw::rt {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Rounds the magnitude given by its integer digits and fraction digits,
// halves to even, into 64 bits; nullopt when far out of 32-bit range.
std::optional<int64_t> RoundedMagnitude(std::string_view whole, std::string_view fraction) {
    int64_t value = 0;
    for (char c : whole) {
        value = value * 10 + (c - '0');
        // Tested after each digit, so the next multiplication cannot overflow. The limit lies
        // above the 32-bit range, leaving the exact decision to ToLong.
        if (value > (int64_t{1} << 33)) return std::nullopt;
    }
    if (fraction.empty()) return value;
    const char first = fraction.front();
    const bool restNonZero = fraction.find_first_not_of('0', 1) != std::string_view::npos;
    // An exact half moves only an odd value: 2.5 stays 2 and 3.5 becomes 4, while 2.501 is over
    // the half and becomes 3.
    if (first > '5' || (first == '5' && restNonZero) || (first == '5' && value % 2 == 1)) {
        ++value;
    }
    return value;
}

}  // namespace

std::optional<int32_t> ToLong(std::string_view text, char decimalSeparator) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const size_t point = text.find(decimalSeparator);
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // One side may be empty, so "5." and ".5" are numbers, but a lone sign or separator is not.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    for (char c : whole)
        if (!IsDigit(c)) return std::nullopt;
    for (char c : fraction)
        if (!IsDigit(c)) return std::nullopt;

    const auto magnitude = RoundedMagnitude(whole, fraction);
    if (!magnitude) return std::nullopt;
    // Negated in 64 bits, because -2147483648 is valid while its magnitude does not fit in 32.
    const int64_t value = negative ? -*magnitude : *magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<int32_t> ToLong(std::string_view text) {
    const std::lconv* conv = std::localeconv();
    const char separator =
        conv && conv->decimal_point && conv->decimal_point[0] ? conv->decimal_point[0] : '.';
    return ToLong(text, separator);
}

}  // namespace sw::rt
