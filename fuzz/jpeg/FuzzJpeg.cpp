// Feeds arbitrary bytes to the JPEG decoder the frame loader uses: at full
// size and at a reduced one (the decoder's shrinking and the orientation
// turn both run), and to the orientation tag's reader alone.

#include <cstddef>
#include <cstdint>

#include "../support/PictureFuzzInput.h"
#include "platform/pictures/JpegDecode.h"
#include "platform/pictures/Orientation.h"

using sw::fuzz::Touch;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sw::pictures;
    static volatile uint32_t sink = 0;
    sink = sink + uint32_t(detail::ExifOrientation(data, size));
    if (!detail::LooksLikeJpeg(data, size)) return 0;
    const SizeNeeded quarter = [](PictureSize upright) {
        return PictureSize{upright.width / 4, upright.height / 4};
    };
    for (const SizeNeeded& needed : {SizeNeeded{}, quarter}) {
        sw::gdi::LoadFailure why = sw::gdi::LoadFailure::kNone;
        if (const auto picture = detail::DecodeJpeg(data, size, &why, needed)) sink = sink + Touch(*picture);
    }
    return 0;
}
