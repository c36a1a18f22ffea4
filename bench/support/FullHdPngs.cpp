/*
 * Encodes one full-HD picture as PNG and copies that file under numbered names into a new folder,
 * which the caller has to remove.
 */
#include "FullHdPngs.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>

namespace sw::bench {

std::filesystem::path MakeFullHdPngFolder(int count) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/sw-bench-pngs-XXXXXX";
    // mkdtemp writes the final name into pattern, so it must be a writable array.
    const fs::path made = ::mkdtemp(pattern);
    QImage picture(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y, x ^ y));
    }
    picture.save(QString::fromStdString((made / "0000.png").string()), "PNG");
    for (int i = 1; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%04d.png", i);
        fs::copy_file(made / "0000.png", made / name);
    }
    return made;
}

}  // namespace sw::bench
