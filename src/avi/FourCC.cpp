/*
 * Turns a 32-bit word into four characters of UTF-8 text and back, lowest byte first both ways.
 * NextCodePoint undoes what AppendLatin1 writes, so a word comes through the round trip unchanged.
 */
#include "avi/FourCC.h"

#include "platform/runtime/RuntimeErrors.h"

namespace sw::avi {
namespace {

void AppendLatin1(std::string& text, uint8_t code) {
    if (code < 0x80) {
        text.push_back(char(code));
    } else {
        // Codes from 0x80 take two bytes: 0xE9 becomes C3 A9.
        text.push_back(char(0xC0 | code >> 6));
        text.push_back(char(0x80 | (code & 0x3F)));
    }
}

// Reads one character from UTF-8 text. A byte that does not start a complete
// sequence stands for itself, so Latin-1 bytes that slipped through still map.
uint32_t NextCodePoint(std::string_view text, size_t& at) {
    const auto lead = uint8_t(text[at]);
    const size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask strips the length bits: lead C3 leaves 3, and A9 then makes it 0xE9.
    uint32_t code = lead & (0x7F >> extra);
    bool complete = extra > 0 && at + extra < text.size();
    for (size_t i = 1; complete && i <= extra; ++i) {
        const auto next = uint8_t(text[at + i]);
        complete = (next & 0xC0) == 0x80;
        code = code << 6 | (next & 0x3F);
    }
    // Plain ASCII also leaves here, since extra is 0, as does a lone E9 at the end of the text.
    if (!complete) {
        ++at;
        return lead;
    }
    at += extra + 1;
    return code;
}

}  // namespace

std::string FourCCToString(int32_t lFourCC) {
    const auto word = uint32_t(lFourCC);
    std::string text;
    for (int shift = 0; shift < 32; shift += 8) {
        AppendLatin1(text, uint8_t(word >> shift));
    }
    return text;
}

int32_t FourCCFromString(std::string_view sString) {
    uint32_t word = 0;
    size_t at = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        if (at >= sString.size()) {
            rt::Raise(rt::kInvalidArgument);
        }
        const uint32_t code = NextCodePoint(sString, at);
        if (code > 0xFF) {
            rt::Raise(rt::kInvalidArgument);
        }
        // MJPG packs to 0x47504A4D, with M lowest.
        word |= code << shift;
    }
    return int32_t(word);
}

}  // namespace sw::avi
