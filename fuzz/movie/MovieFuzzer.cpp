/*
 * Hands each libFuzzer input to the movie decoder check.
 */
#include "movie/MovieFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sw::fuzz::CheckMovieFile(data, size);
    return 0;
}
