/*
 * Hands each libFuzzer input to the palette block check.
 */
#include "palblock/PaletteBlockFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sw::fuzz::CheckPaletteBlocks(data, size);
    return 0;
}
