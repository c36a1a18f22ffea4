#include "avi/StreamHeader.h"

#include <cmath>
#include <cstring>

#include "platform/runtime/RuntimeErrors.h"

namespace sw::avi {
namespace {

// One character of UTF-8 text as its Latin-1 byte; '?' for characters that
// have none. A byte that starts no complete sequence stands for itself.
uint8_t NextLatin1(std::string_view text, size_t& at) {
    const auto lead = uint8_t(text[at]);
    const size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    uint32_t code = lead & (0x7F >> extra);
    bool complete = extra > 0 && at + extra < text.size();
    for (size_t i = 1; complete && i <= extra; ++i) {
        const auto next = uint8_t(text[at + i]);
        complete = (next & 0xC0) == 0x80;
        code = code << 6 | (next & 0x3F);
    }
    if (!complete) {
        ++at;
        return lead;
    }
    at += extra + 1;
    return code <= 0xFF ? uint8_t(code) : uint8_t('?');
}

}  // namespace

uint32_t StreamRate(int32_t durationMs) {
    if (durationMs == 0) {
        rt::Raise(rt::kDivisionByZero);
    }
    if (durationMs < 0) {
        rt::Raise(rt::kInvalidArgument);
    }
    // The default rounding mode rounds halves to the even neighbour.
    return uint32_t(std::lrint(100000000.0 / double(durationMs)));
}

void CopyStreamName(std::string_view utf8Name, char (&field)[64]) {
    std::memset(field, 0, sizeof field);
    size_t written = 0;
    for (size_t at = 0; at < utf8Name.size();) {
        const uint8_t byte = NextLatin1(utf8Name, at);
        if (written == sizeof field) {
            rt::Raise(rt::kSubscriptOutOfRange);
        }
        field[written++] = char(byte);
    }
}

}  // namespace sw::avi
