#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QThread>

#include <fstream>
#include <iterator>

#include "platform/pictures/Picture.h"
#include "platform/pictures/PictureFormats.h"
#include "platform/pictures/TargaDecode.h"

namespace sw::pictures {

namespace {

// Qt refuses to allocate more than its limit for one decoded image; the
// biggest we accept is a 16-bit picture with alpha at the pixel cap.
constexpr int kAllocationLimitMiB = int((kMaxPixels * 8) >> 20);

bool WithinCap(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

// Qt takes the first thread that asks for its per-thread data as its main
// thread, and moves the image format plugins it loads there. Were that a frame
// loader's thread, the plugins would belong to a thread that has ended, and
// their teardown at exit would read its freed data ("corrupted double-linked
// list"). Asking here, while the program's static objects are made on its own
// main thread, settles the main thread before any loader starts; the
// allocation limit is set once, before any reader exists.
[[maybe_unused]] const bool kReadersPrepared = [] {
    QThread::currentThread();
    QImageReader::setAllocationLimit(kAllocationLimitMiB);
    return true;
}();

gdi::Picture Failed(gdi::LoadFailure* why, gdi::LoadFailure reason) {
    if (why) *why = reason;
    return {};
}

// Colour times alpha over black, rounded: what a viewer shows on black.
uint32_t OverBlack(QRgb argb) {
    const uint32_t alpha = qAlpha(argb);
    if (alpha == 255) return argb;
    const auto scale = [alpha](uint32_t c) { return (c * alpha + 127) / 255; };
    return 0xFF000000u | (scale(qRed(argb)) << 16) | (scale(qGreen(argb)) << 8) |
           scale(qBlue(argb));
}

gdi::Picture FromImage(const QImage& decoded, gdi::LoadFailure* why) {
    const bool alpha = decoded.hasAlphaChannel();
    const QImage image = decoded.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    gdi::Picture picture = image.isNull() ? gdi::Picture{} : gdi::NewBgrxPicture(image.width(), image.height());
    if (!picture) return Failed(why, kTooLarge);
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* out = reinterpret_cast<uint32_t*>(picture.Row(y));
        for (int x = 0; x < picture.width; ++x) {
            out[x] = alpha ? OverBlack(row[x]) : (row[x] | 0xFF000000u);
        }
    }
    return picture;
}

gdi::Picture ReadTarga(const std::string& path, gdi::LoadFailure* why) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return Failed(why, kCannotOpen);
    // The largest file the cap allows: 4 bytes a pixel, a header, an
    // identification field and a 65535-entry colour map.
    const std::streamoff length = file.tellg();
    if (length < 0 || length > kMaxPixels * 4 + 18 + 255 + 65535 * 4) {
        return Failed(why, kTooLarge);
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), length)) return Failed(why, kCannotOpen);
    return detail::DecodeTarga(bytes.data(), bytes.size(), why);
}

}  // namespace

gdi::Picture ReadPicture(const std::string& path, gdi::LoadFailure* why) {
    // TGA has no signature to recognise it by, so its name decides.
    if (HasExtension(path, "tga")) return ReadTarga(path, why);

    QFile file(QString::fromUtf8(path.data(), qsizetype(path.size())));
    if (!file.open(QIODevice::ReadOnly)) return Failed(why, kCannotOpen);
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    // Our own reader is the one for BMP files; Qt's would accept files that
    // reader refuses on purpose.
    if (!reader.canRead() || reader.format() == "bmp") return Failed(why, kNotAPicture);
    const QSize size = reader.size();
    if (size.isValid() && !WithinCap(size.width(), size.height())) return Failed(why, kTooLarge);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        // The header was read; what stopped the pixels is their data.
        const bool tooLarge = size.isValid() && reader.error() != QImageReader::InvalidDataError;
        return Failed(why, tooLarge ? kTooLarge : kCutShort);
    }
    if (!WithinCap(image.width(), image.height())) return Failed(why, kTooLarge);
    return FromImage(image, why);
}

}  // namespace sw::pictures
