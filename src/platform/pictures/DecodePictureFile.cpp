#include <fstream>

#include "platform/pictures/Picture.h"
#include "platform/pictures/PictureFormats.h"

namespace sw::pictures {

gdi::Picture DecodePictureFile(const std::string& path, gdi::LoadFailure* why,
                               const SizeNeeded& needed) {
    char magic[2] = {};
    {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            if (why) *why = kCannotOpen;
            return {};
        }
        file.read(magic, 2);
    }
    const bool bitmap = (magic[0] == 'B' && magic[1] == 'M') || HasExtension(path, "bmp");
    return bitmap ? gdi::DecodeBmpFile(path, why) : ReadPicture(path, why, needed);
}

}  // namespace sw::pictures
