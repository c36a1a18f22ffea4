#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QThread>

#include "platform/pictures/Picture.h"
#include "platform/pictures/PictureFormats.h"
#include "platform/pictures/Completeness.h"
#include "platform/pictures/HeifDecode.h"
#include "platform/pictures/PnmDecode.h"
#include "platform/pictures/RawDecode.h"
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
    // The size is within the cap: only memory can be missing.
    if (!picture) return Failed(why, gdi::LoadFailure::kOutOfMemory);
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* out = reinterpret_cast<uint32_t*>(picture.Row(y));
        for (int x = 0; x < picture.width; ++x) {
            out[x] = alpha ? OverBlack(row[x]) : (row[x] | 0xFF000000u);
        }
    }
    return picture;
}

const uint8_t* Bytes(const QByteArray& bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.constData());
}

// The most a file of a picture at the cap may take: a TGA's 4 bytes a pixel
// with its header and largest colour map; plain PPM's up to six characters
// a sample; an uncompressed 16-bit TIFF with alpha.
constexpr int64_t kTargaLimit = kMaxPixels * 4 + 18 + 255 + 65535 * 4;
constexpr int64_t kPnmLimit = kMaxPixels * 18 + 4096;
constexpr int64_t kOtherLimit = kMaxPixels * 8 + (int64_t(1) << 20);

// The whole file, when it is no longer than a picture of its form at the cap
// can be.
gdi::LoadFailure ReadWholeFile(const std::string& path, bool targa, QByteArray& bytes) {
    QFile file(QString::fromUtf8(path.data(), qsizetype(path.size())));
    if (!file.open(QIODevice::ReadOnly)) return kCannotOpen;
    const QByteArray start = file.peek(2);
    const bool pnm = detail::LooksLikePnm(Bytes(start), size_t(start.size()));
    if (file.size() > (targa ? kTargaLimit : pnm ? kPnmLimit : kOtherLimit)) return kTooLarge;
    bytes = file.readAll();
    return bytes.size() == file.size() ? gdi::LoadFailure::kNone : kCannotOpen;
}

// Asks a JPEG reader for its picture shrunk by the largest power of two (up
// to 8, what libjpeg scales by while decoding) that keeps it at least the
// size needed. The size asked is the stored one, before turning upright.
void ShrinkWhileDecoding(QImageReader& reader, QSize stored, const SizeNeeded& needed) {
    if (!needed || reader.format() != "jpeg" || !stored.isValid()) return;
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize upright = turned ? stored.transposed() : stored;
    const PictureSize want = needed({upright.width(), upright.height()});
    const QSize least = turned ? QSize(want.height, want.width) : QSize(want.width, want.height);
    int divisor = 8;
    while (divisor > 1 && (stored.width() / divisor < least.width() ||
                           stored.height() / divisor < least.height())) {
        divisor /= 2;
    }
    if (divisor > 1) reader.setScaledSize(stored / divisor);
}

gdi::Picture ReadWithQt(const QByteArray& bytes, gdi::LoadFailure* why, const SizeNeeded& needed) {
    const detail::Completeness complete = detail::CheckCompleteness(Bytes(bytes), size_t(bytes.size()));
    if (complete == detail::Completeness::kTooLarge) return Failed(why, kTooLarge);
    if (complete == detail::Completeness::kEndsEarly) return Failed(why, kCutShort);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Our own reader is the one for BMP files; Qt's would accept files that
    // reader refuses on purpose.
    if (!reader.canRead() || reader.format() == "bmp") return Failed(why, kNotAPicture);
    const QSize size = reader.size();
    if (size.isValid() && !WithinCap(size.width(), size.height())) return Failed(why, kTooLarge);
    ShrinkWhileDecoding(reader, size, needed);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        // The header was read; what stopped the pixels is their data.
        const bool tooLarge = size.isValid() && reader.error() != QImageReader::InvalidDataError;
        return Failed(why, tooLarge ? kTooLarge : kCutShort);
    }
    if (!WithinCap(image.width(), image.height())) return Failed(why, kTooLarge);
    return FromImage(image, why);
}

}  // namespace

gdi::Picture ReadPicture(const std::string& path, gdi::LoadFailure* why, const SizeNeeded& needed) {
    QByteArray bytes;
    // TGA has no signature to recognise it by, so its name decides.
    const bool targa = HasExtension(path, "tga");
    if (const gdi::LoadFailure read = ReadWholeFile(path, targa, bytes);
        read != gdi::LoadFailure::kNone) {
        return Failed(why, read);
    }
    const size_t size = size_t(bytes.size());
    if (targa) return detail::DecodeTarga(Bytes(bytes), size, why);
    if (detail::IsRawName(path)) return detail::DecodeRaw(Bytes(bytes), size, why);
    if (detail::LooksLikeHeif(Bytes(bytes), size)) return detail::DecodeHeif(Bytes(bytes), size, why);
    if (detail::LooksLikePnm(Bytes(bytes), size)) return detail::DecodePnm(Bytes(bytes), size, why);
    return ReadWithQt(bytes, why, needed);
}

}  // namespace sw::pictures
