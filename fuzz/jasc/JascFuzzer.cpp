/*
 * Hands each libFuzzer input to the palette file check.
 */
#include "jasc/JascFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sw::fuzz::CheckJascFile(data, size);
    return 0;
}
