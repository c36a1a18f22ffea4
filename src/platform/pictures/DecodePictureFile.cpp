#include <fstream>
#include <iterator>
#include <vector>

#include "platform/pictures/JpegDecode.h"
#include "platform/pictures/Picture.h"
#include "platform/pictures/PictureFormats.h"

namespace sw::pictures {

namespace {

// The longest file a JPEG at the cap may plausibly be: 8 bytes a pixel and
// room for its markers, as for the other formats.
constexpr std::streamoff kJpegLimit = kMaxPixels * 8 + (int64_t(1) << 20);

// JPEG is decoded here, not by Qt's reader: the decoder writes straight into
// the picture's memory at the reduced size. A CMYK JPEG goes on to Qt.
std::optional<gdi::Picture> ReadJpeg(std::ifstream& file, gdi::LoadFailure* why, const SizeNeeded& needed) {
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size > kJpegLimit) {
        if (why) *why = kTooLarge;
        return gdi::Picture{};
    }
    std::vector<uint8_t> bytes(size_t(size < 0 ? 0 : size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) {
        if (why) *why = kCannotOpen;
        return gdi::Picture{};
    }
    return detail::DecodeJpeg(bytes.data(), bytes.size(), why, needed);
}

}  // namespace

gdi::Picture DecodePictureFile(const std::string& path, gdi::LoadFailure* why,
                               const SizeNeeded& needed) {
    uint8_t magic[3] = {};
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (why) *why = kCannotOpen;
        return {};
    }
    file.read(reinterpret_cast<char*>(magic), 3);
    const bool bitmap = (magic[0] == 'B' && magic[1] == 'M') || HasExtension(path, "bmp");
    if (bitmap) return gdi::DecodeBmpFile(path, why);
    if (detail::LooksLikeJpeg(magic, size_t(file.gcount()))) {
        if (std::optional<gdi::Picture> jpeg = ReadJpeg(file, why, needed)) return std::move(*jpeg);
    }
    return ReadPicture(path, why, needed);
}

}  // namespace sw::pictures
