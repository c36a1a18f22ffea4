/*
 * Calls modules::Pictures() at the first path that is not BMP by name or signature, then stops; an
 * empty list calls nothing.
 */
#include "platform/pictures/PrepareReaders.h"

#include <fstream>

#include "platform/modules/PictureModule.h"
#include "platform/pictures/PictureFormats.h"

namespace sw::pictures {

bool ReadByDrawingLayer(const std::string& path) {
    // Tested first, so a file named .bmp is not opened.
    if (HasExtension(path, "bmp")) return true;
    char magic[2] = {};
    std::ifstream(path, std::ios::binary).read(magic, 2);
    return magic[0] == 'B' && magic[1] == 'M';
}

void PrepareReaders(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (!ReadByDrawingLayer(path)) {
            modules::Pictures();
            return;
        }
    }
}

}  // namespace sw::pictures
