// Feeds arbitrary bytes to the HEIF reader's glue over libheif: the
// decoder from memory as the frame loader calls it, and the header size
// reader from a file as the folder scan calls it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "../support/PictureFuzzInput.h"
#include "platform/pictures/HeifDecode.h"

using sw::fuzz::AsFile;
using sw::fuzz::Touch;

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
