// Feeds arbitrary bytes to the HEIF reader's glue over libheif: the
// decoder from memory as the frame loader calls it, and the header size
// reader from a file as the folder scan calls it. Every decoded pixel is
// read, so a picture whose rows are shorter than its size says shows.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/pictures/HeifDecode.h"

namespace {

uint32_t Touch(const sw::gdi::Picture& picture) {
    uint32_t sum = 0;
    for (int32_t y = 0; y < picture.height; ++y) {
        const uint8_t* row = picture.Row(y);
        for (int32_t x = 0; x < picture.width * 4; ++x) sum += row[x];
    }
    return sum;
}

// The input as a file, for the readers that take a path.
std::string AsFile(const uint8_t* data, size_t size, const char* extension) {
    const std::string path = "/tmp/stillweave-fuzz-" + std::to_string(getpid()) + extension;
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sw::pictures::detail;
    sw::gdi::LoadFailure why = sw::gdi::LoadFailure::kNone;
    static volatile uint32_t sink = 0;
    sink = sink + (LooksLikeHeif(data, size) ? 1 : 0);
    const sw::gdi::Picture picture = DecodeHeif(data, size, &why);
    sink = sink + Touch(picture);
    const std::string path = AsFile(data, size, ".heic");
    if (const auto headerSize = HeifSize(path, &why)) sink = sink + uint32_t(headerSize->width);
    std::remove(path.c_str());
    return 0;
}
