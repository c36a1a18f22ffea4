/*
 * Converts a fixed-size UTF-16 field to UTF-8, joining surrogate pairs and putting U+FFFD for a
 * surrogate without its partner.
 */
#include "codecs/Utf16Field.h"

namespace sw {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text.push_back(char(code));
    } else if (code < 0x800) {
        // U+00E9 becomes C3 A9: the top bits go into the lead byte, the low six into the next.
        text.push_back(char(0xC0 | code >> 6));
        text.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        text.push_back(char(0xE0 | code >> 12));
        text.push_back(char(0x80 | (code >> 6 & 0x3F)));
        text.push_back(char(0x80 | (code & 0x3F)));
    } else {
        text.push_back(char(0xF0 | code >> 18));
        text.push_back(char(0x80 | (code >> 12 & 0x3F)));
        text.push_back(char(0x80 | (code >> 6 & 0x3F)));
        text.push_back(char(0x80 | (code & 0x3F)));
    }
}

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string Utf16FieldToUtf8(const char16_t* field, size_t capacity) {
    size_t length = 0;
    // The capacity is tested first, so a full field needs no terminator and nothing past it is
    // read.
    while (length < capacity && field[length] != u'\0') {
        ++length;
    }
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        const char16_t unit = field[i];
        if (IsHigh(unit) && i + 1 < length && IsLow(field[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
            AppendUtf8(text, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (field[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(text, IsHigh(unit) || IsLow(unit) ? kReplacement : char32_t(unit));
        }
    }
    return text;
}

}  // namespace sw
