/*
 * Lower-cases the four bytes of a code one by one, so "MJPG" and "mjpg" fold to the same number.
 */
#include "platform/vcm/FourCCs.h"

namespace sw::vcm {

uint32_t FoldCase(uint32_t fourCC) {
    uint32_t folded = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t byte = fourCC >> shift & 0xFF;
        if (byte >= 'A' && byte <= 'Z') {
            byte += 'a' - 'A';
        }
        folded |= byte << shift;
    }
    return folded;
}

}  // namespace sw::vcm
