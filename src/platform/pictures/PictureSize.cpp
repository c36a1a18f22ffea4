#include "platform/pictures/PictureSize.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <cstdlib>
#include <fstream>

#include "platform/pictures/Picture.h"
#include "platform/pictures/PictureFormats.h"
#include "platform/pictures/PnmDecode.h"
#include "platform/pictures/TargaDecode.h"

namespace sw::pictures {
namespace {

std::optional<gdi::PictureSize> Refused(gdi::LoadFailure* why, gdi::LoadFailure reason) {
    if (why) *why = reason;
    return std::nullopt;
}

std::optional<gdi::PictureSize> Checked(int64_t width, int64_t height, gdi::LoadFailure* why) {
    if (width <= 0 || height <= 0) return Refused(why, gdi::LoadFailure::kDamaged);
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        return Refused(why, kTooLarge);
    }
    return gdi::PictureSize{int32_t(width), int32_t(height)};
}

bool IsBmp(const std::string& path) {
    char magic[2] = {};
    std::ifstream(path, std::ios::binary).read(magic, 2);
    return (magic[0] == 'B' && magic[1] == 'M') || HasExtension(path, "bmp");
}

// Netpbm files go to our own decoder, which reads what Qt's refuses.
bool IsPnm(const std::string& path) {
    uint8_t magic[2] = {};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(magic), 2);
    return detail::LooksLikePnm(magic, sizeof magic);
}

// A TGA header's size (bytes 12 to 15, little-endian).
std::optional<gdi::PictureSize> TargaSize(const std::string& path, gdi::LoadFailure* why) {
    uint8_t header[18] = {};
    std::ifstream file(path, std::ios::binary);
    if (!file) return Refused(why, kCannotOpen);
    file.read(reinterpret_cast<char*>(header), sizeof header);
    if (file.gcount() < std::streamsize(sizeof header) || !detail::LooksLikeTarga(header, sizeof header)) {
        return Refused(why, kNotAPicture);
    }
    return Checked(header[12] | header[13] << 8, header[14] | header[15] << 8, why);
}

// The picture as Format_RGB32 with transparency laid over black.
QImage OverBlack(const QImage& image) {
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::black);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

QImage Fitted(const QImage& image, QSize box) {
    if (image.width() <= box.width() && image.height() <= box.height()) return image;
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

std::optional<gdi::PictureSize> ReadPictureSize(const std::string& path, gdi::LoadFailure* why) {
    if (why) *why = gdi::LoadFailure::kNone;
    if (IsBmp(path)) return gdi::ReadBmpSize(path, why);
    if (HasExtension(path, "tga")) return TargaSize(path, why);
    if (IsPnm(path)) {
        const gdi::Picture picture = ReadPicture(path, why);
        if (!picture) return std::nullopt;
        return gdi::PictureSize{picture.width, picture.height};
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return Refused(why, kCannotOpen);
    if (file.size() == 0) return Refused(why, gdi::LoadFailure::kEmpty);
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    if (!reader.canRead()) return Refused(why, kNotAPicture);
    QSize size = reader.size();
    if (!size.isValid()) {
        // The header does not say: decode it, as Create will.
        const gdi::Picture picture = ReadPicture(path, why);
        if (!picture) return std::nullopt;
        return gdi::PictureSize{picture.width, picture.height};
    }
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
    return Checked(size.width(), size.height(), why);
}

QImage ReadPreview(const std::string& path, QSize box) {
    if (box.isEmpty()) return {};
    if (IsBmp(path) || HasExtension(path, "tga") || IsPnm(path)) {
        const gdi::Picture picture = DecodePictureFile(path);
        if (!picture) return {};
        // A 24-bit file's own rows (packed, often bottom-up) or display BGRX.
        const QImage::Format format = picture.packed ? QImage::Format_BGR888 : QImage::Format_RGB32;
        const bool bottomUp = picture.pitch < 0;
        const uchar* lowest = bottomUp ? picture.top + picture.pitch * (picture.height - 1) : picture.top;
        const QImage view(lowest, picture.width, picture.height, std::abs(picture.pitch), format);
        const QImage upright = bottomUp ? view.mirrored() : view.copy();  // the picture's memory goes
        return Fitted(upright.convertToFormat(QImage::Format_RGB32), box);
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && int64_t(size.width()) * size.height() > kMaxPixels) return {};
    // A size a reader can decode at directly (JPEG's reduced scales) saves
    // most of the decoding; the orientation is applied after it.
    if (size.isValid() && (size.width() > box.width() || size.height() > box.height())) {
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize target = (turned ? box.transposed() : box);
        reader.setScaledSize(size.scaled(target, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) return {};
    return Fitted(OverBlack(image), box);
}

}  // namespace sw::pictures
