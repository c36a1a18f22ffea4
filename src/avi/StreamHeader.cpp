/*
 * Prepares the stream header's rate and name, raising run-time errors for values they can't hold.
 */
#include "avi/StreamHeader.h"

#include <cmath>
#include <cstring>

#include "platform/runtime/RuntimeErrors.h"

namespace sw::avi {

// 40 ms gives 2500000, which over 100000 is 25 frames a second.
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
    for (const char byte : utf8Name) {
        // Tested before the store: the 64th byte still lands at index 63.
        if (written == sizeof field) {
            rt::Raise(rt::kSubscriptOutOfRange);
        }
        field[written++] = byte;
    }
}

}  // namespace sw::avi
