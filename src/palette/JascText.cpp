/*
 * Converts palette entries to JASC text and back. ReadColours walks the text twice, first counting
 * colour lines to reserve room, then parsing each into an entry; errors gain the line's place on
 * their way out. Lines are recognised by their blanks alone, so the header, version and count are
 * skipped, not checked.
 */
#include "palette/JascText.h"

#include <algorithm>

#include "platform/runtime/RuntimeErrors.h"

namespace sw::jasc {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exactly two blanks: "255 0 0" counts, while "0100" or a colour with a trailing blank does not
// and is passed over silently.
bool IsColourLine(std::string_view line) { return std::count(line.begin(), line.end(), ' ') == 2; }

// Calls visit(line) for every CR LF separated line, the text after the last
// pair (even an empty one) included. Holds no copy of the lines.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    // "a\r\nb\r\n" gives three visits: "a", "b" and an empty line.
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(kLineBreak, start);
        if (end == std::string_view::npos) {
            visit(text.substr(start));
            return;
        }
        visit(text.substr(start, end - start));
        start = end + kLineBreak.size();
    }
}

// One colour field as a component; raises as ReadColours describes, with
// the field and what is wrong with it as the error's detail.
uint8_t ComponentOf(std::string_view field) {
    size_t i = 0;
    const bool negative = !field.empty() && field[0] == '-';
    if (!field.empty() && (field[0] == '-' || field[0] == '+')) ++i;

    // Saturates far above 255 so that any length of digits stays in range.
    constexpr int32_t kSaturated = 1000;
    int32_t whole = 0;
    bool anyDigit = false;
    for (; i < field.size() && IsDigit(field[i]); ++i) {
        whole = std::min(whole * 10 + (field[i] - '0'), kSaturated);
        anyDigit = true;
    }
    // Rounding needs just the first fraction digit and whether anything non-zero follows it, so a
    // fraction of any length is handled without floating point.
    char firstFraction = '0';
    bool fractionBeyondHalf = false;
    if (i < field.size() && field[i] == '.') {
        const size_t fractionStart = ++i;
        for (; i < field.size() && IsDigit(field[i]); ++i) {
            if (i == fractionStart) firstFraction = field[i];
            else if (field[i] != '0') fractionBeyondHalf = true;
            anyDigit = true;
        }
    }
    // Refuses fields without a digit, such as "", "+" or ".", and those with something left over,
    // such as "12a".
    if (!anyDigit || i != field.size()) {
        throw rt::MakeError(rt::kTypeMismatch).WithDetail(ShownField(field) + " is not a number");
    }

    // Halves go to the even neighbour: "2.5" gives 2, "3.5" gives 4, and "2.51" gives 3 because it
    // lies beyond the half.
    const bool roundUp = firstFraction > '5' ||
                         (firstFraction == '5' && (fractionBeyondHalf || whole % 2 == 1));
    const int32_t magnitude = whole + (roundUp ? 1 : 0);
    const int32_t value = negative ? -magnitude : magnitude;
    // Checked after rounding, so "-0.4" passes as 0 while "255.5" rounds to 256 and is refused.
    if (value < 0 || value > 255) {
        throw rt::MakeError(rt::kOverflow)
            .WithDetail(ShownField(field) + " is not a colour value from 0 to 255");
    }
    return static_cast<uint8_t>(value);
}

// Needs a line that IsColourLine accepted, so both finds succeed. In "255 128 0" the blanks are at
// 3 and 7, and green is the 3 characters from 4.
void AppendColour(std::string_view line, std::vector<gdi::RGBQUAD>& entries) {
    const size_t firstBlank = line.find(' ');
    const size_t secondBlank = line.find(' ', firstBlank + 1);
    entries.emplace_back();
    // Each component is stored as soon as it converts, so a failing field
    // leaves the earlier ones in the entry.
    const size_t last = entries.size() - 1;
    entries[last].rgbRed = ComponentOf(line.substr(0, firstBlank));
    entries[last].rgbGreen = ComponentOf(line.substr(firstBlank + 1, secondBlank - firstBlank - 1));
    entries[last].rgbBlue = ComponentOf(line.substr(secondBlank + 1));
}

}  // namespace

// The count is the third line, and each entry brings its own line break in front, so the text ends
// without one.
std::string Format(std::span<const gdi::RGBQUAD> entries, std::string_view header) {
    std::string text = std::string(header) + "\r\n0100\r\n" + std::to_string(entries.size());
    for (const gdi::RGBQUAD& e : entries) {
        text += "\r\n";
        text += std::to_string(e.rgbRed);
        text += ' ';
        text += std::to_string(e.rgbGreen);
        text += ' ';
        text += std::to_string(e.rgbBlue);
    }
    return text;
}

void ReadColours(std::string_view text, std::vector<gdi::RGBQUAD>& entries,
                 std::string_view fileName) {
    size_t colourLines = 0;
    ForEachLine(text, [&](std::string_view line) { colourLines += IsColourLine(line); });
    // Entries are appended to what the vector already holds, hence the sum; reserving here means
    // it grows at most once.
    entries.reserve(entries.size() + colourLines);
    size_t lineNumber = 0;
    ForEachLine(text, [&](std::string_view line) {
        ++lineNumber;
        if (!IsColourLine(line)) return;
        try {
            AppendColour(line, entries);
        } catch (const Error& error) {
            throw error.WithDetail(LinePlace(lineNumber, fileName) + ": " + error.Detail());
        }
    });
}

// Makes a field fit for a message: at most 24 of its bytes are shown, and those outside printable
// ASCII become hex, a tab as \x09.
std::string ShownField(std::string_view field) {
    constexpr size_t kShownBytes = 24;
    if (field.empty()) return "an empty field";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : field.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            // Doubled, so that a backslash in the field can't be mistaken for the start of a hex
            // escape.
            shown += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        }
    }
    return field.size() > kShownBytes ? shown + "..." : shown;
}

std::string LinePlace(size_t lineNumber, std::string_view fileName) {
    std::string where = "in line " + std::to_string(lineNumber);
    if (!fileName.empty()) where += " of " + std::string(fileName);
    return where;
}

}  // namespace sw::jasc
