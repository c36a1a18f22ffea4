/*
 * Hands each libFuzzer input to the command-line movie check.
 */
#include "cli/CliFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sw::fuzz::RunCliOverPictures(data, size);
    return 0;
}
