// Feeds arbitrary bytes to the camera RAW reader's glue over libraw: the
// decoder from memory as the frame loader calls it, and the header size
// reader from a file as the folder scan calls it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "../support/PictureFuzzInput.h"
#include "platform/pictures/Picture.h"
#include "platform/pictures/RawDecode.h"

using sw::fuzz::AsFile;
using sw::fuzz::Touch;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sw::pictures::detail;
    sw::gdi::LoadFailure why = sw::gdi::LoadFailure::kNone;
    static volatile uint32_t sink = 0;
    // Half size for every other input: both of libraw's developing roads.
    sw::pictures::SetRawHalfSize(size % 2 == 1);
    const sw::gdi::Picture picture = DecodeRaw(data, size, &why);
    sink = sink + Touch(picture);
    const std::string path = AsFile(data, size, ".dng");
    if (const auto headerSize = RawSize(path, &why)) sink = sink + uint32_t(headerSize->width);
    std::remove(path.c_str());
    return 0;
}
