/*
 * Turns option texts for frame size, scale, fit, filter and background into values, giving nullopt
 * for text it does not accept. Numbers pass through Digits, which is strict about form, and the
 * callers add their own ranges. Words are compared exactly, so apart from 4k and the letter x
 * capitals are refused.
 */
#include "frames/ShapeText.h"

#include <charconv>
#include <cstdint>

namespace sw::frames {
namespace {

// Nine digits at most, so the value also fits an int32_t. The first character is checked because
// from_chars would take a minus sign, and the end is compared because it stops quietly at the
// first non-digit, as in 12a.
std::optional<int64_t> Digits(std::string_view text) {
    int64_t value = 0;
    if (text.empty() || text.size() > 9 || text[0] < '0' || text[0] > '9') return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int32_t> Side(std::string_view text) {
    const std::optional<int64_t> side = Digits(text);
    if (!side || *side < 1 || *side > kMaxFrameSide) return std::nullopt;
    return int32_t(*side);
}

}  // namespace

std::optional<Size> ParseFrameSize(std::string_view text) {
    if (text == "720p") return Size{1280, 720};
    if (text == "1080p") return Size{1920, 1080};
    if (text == "4k" || text == "4K") return Size{3840, 2160};
    // Splitting at the first x leaves any second one in the height, where Digits refuses it: 1x2x3
    // fails on 2x3.
    const size_t by = text.find_first_of("xX");
    if (by == std::string_view::npos) return std::nullopt;
    const auto width = Side(text.substr(0, by));
    const auto height = Side(text.substr(by + 1));
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

std::optional<SizeRequest> ParseScale(std::string_view text) {
    SizeRequest scale{SizeRequest::Kind::Scale};
    if (text.ends_with('%')) {
        const auto percent = Digits(text.substr(0, text.size() - 1));
        if (!percent || *percent < 1 || *percent > 10000) return std::nullopt;
        scale.numerator = int32_t(*percent);
        scale.denominator = 100;
        return scale;
    }
    if (!text.ends_with('x') && !text.ends_with('X')) return std::nullopt;
    text.remove_suffix(1);
    const size_t point = text.find('.');
    // Without a point the position is npos, and substr then takes the whole text.
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (point != std::string_view::npos && (fraction.empty() || fraction.size() > 3)) {
        return std::nullopt;
    }
    const auto units = Digits(whole);
    const auto parts = fraction.empty() ? std::optional<int64_t>(0) : Digits(fraction);
    // The limit on units with at most three decimals keeps the numerator at 100999 or less.
    if (!units || !parts || *units > 100) return std::nullopt;
    int32_t denominator = 1;
    for (size_t i = 0; i < fraction.size(); ++i) denominator *= 10;
    // The scale stays an exact fraction: 1.25x has units 1, parts 25 and denominator 100, giving
    // 125 / 100. Leading zeros count through the length, so 1.05x gives 105 / 100.
    scale.numerator = int32_t(*units * denominator + *parts);
    scale.denominator = denominator;
    // Catches 0x and 0.00x, which are well formed but would scale to nothing.
    if (scale.numerator < 1) return std::nullopt;
    return scale;
}

std::optional<Fit> ParseFit(std::string_view text) {
    if (text == "contain") return Fit::Contain;
    if (text == "cover") return Fit::Cover;
    if (text == "stretch") return Fit::Stretch;
    if (text == "none") return Fit::None;
    return std::nullopt;
}

std::optional<ScaleFilter> ParseScaleFilter(std::string_view text) {
    if (text == "nearest") return ScaleFilter::Nearest;
    if (text == "area") return ScaleFilter::Area;
    if (text == "bicubic") return ScaleFilter::Bicubic;
    if (text == "lanczos") return ScaleFilter::Lanczos;
    return std::nullopt;
}

std::optional<uint32_t> ParseColour(std::string_view text) {
    if (text == "black") return 0xFF000000u;
    if (text == "white") return 0xFFFFFFFFu;
    if (text == "grey" || text == "gray") return 0xFF808080u;
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    uint32_t rgb = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + 6, rgb, 16);
    // Six characters must all be hex digits; a stop before the end means one was not. The order is
    // RRGGBB, so #FF8000 becomes 0xFFFF8000.
    if (error != std::errc() || stop != text.data() + 6) return std::nullopt;
    return 0xFF000000u | rgb;
}

}  // namespace sw::frames
