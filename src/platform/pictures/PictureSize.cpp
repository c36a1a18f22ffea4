/*
 * Works out a picture's dimensions from its first bytes where it can, and makes reduced copies for
 * previews. The name and a few leading bytes choose the reader, with Qt's reader as the last
 * resort. The size helpers for TGA, PNM, PNG and Qt return what the header states, and the callers
 * then apply the limits through Checked or LongerThanMovies. Nothing is kept between calls: each
 * probe opens the file anew.
 */
#include "platform/pictures/PictureSize.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/pictures/Picture.h"
#include "platform/pictures/HeifDecode.h"
#include "platform/pictures/PictureFormats.h"
#include "platform/pictures/RawDecode.h"
#include "platform/pictures/PnmDecode.h"
#include "platform/pictures/TargaDecode.h"

namespace sw::pictures {
namespace {

// Sets the reason only when the caller passed somewhere to put it, and returns the empty size so
// that a refusal is one return statement.
std::optional<gdi::PictureSize> Refused(gdi::LoadFailure* why, gdi::LoadFailure reason) {
    if (why) *why = reason;
    return std::nullopt;
}

// A side of exactly kMaxMovieSide still passes.
bool LongerThanMovies(int64_t width, int64_t height) {
    return width > gdi::kMaxMovieSide || height > gdi::kMaxMovieSide;
}

// The order picks the reason: a picture over both the cap and the movie side is reported as
// kTooLarge. The sides are tested before they are multiplied, and the casts come after both
// limits.
std::optional<gdi::PictureSize> Checked(int64_t width, int64_t height, gdi::LoadFailure* why) {
    if (width <= 0 || height <= 0) return Refused(why, gdi::LoadFailure::kDamaged);
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        return Refused(why, kTooLarge);
    }
    if (LongerThanMovies(width, height)) return Refused(why, gdi::LoadFailure::kSideTooLong);
    return gdi::PictureSize{int32_t(width), int32_t(height)};
}

// An empty size passes through with `why` untouched, so the reason set by the header reader
// survives.
std::optional<gdi::PictureSize> Checked(const std::optional<gdi::PictureSize>& size,
                                        gdi::LoadFailure* why) {
    return size ? Checked(size->width, size->height, why) : std::nullopt;
}

bool IsBmp(const std::string& path) {
    // Zeroed, so a file that cannot be opened or is too short fails the signature test and its
    // name alone decides.
    char magic[2] = {};
    std::ifstream(path, std::ios::binary).read(magic, 2);
    return (magic[0] == 'B' && magic[1] == 'M') || HasExtension(path, "bmp");
}

// Netpbm files go to our own decoder, which reads what Qt's refuses.
bool IsPnm(const std::string& path) {
    // Zeroed for the same reason: the full length is passed on even if fewer bytes were read.
    uint8_t magic[2] = {};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(magic), 2);
    return detail::LooksLikePnm(magic, sizeof magic);
}

// A PNM header's size, limits not applied.
std::optional<gdi::PictureSize> PnmSize(const std::string& path) {
    constexpr std::streamsize kHeaderBytes = 4096;  // room for comments
    uint8_t header[kHeaderBytes] = {};
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(header), kHeaderBytes);
    // A file shorter than the buffer is normal here; gcount keeps the parser to the bytes really
    // read.
    return detail::PnmStatedSize(header, size_t(file.gcount()));
}

// A PNG header's size (the IHDR chunk's first eight bytes, big-endian),
// limits not applied; read directly, as libpng wants the data after it too.
std::optional<gdi::PictureSize> PngSize(const std::string& path) {
    // 8 bytes of signature, 4 of chunk length, 4 of "IHDR", then the width at 16 and the height at
    // 20.
    uint8_t header[24] = {};
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(header), sizeof header);
    if (file.gcount() < std::streamsize(sizeof header) ||
        std::memcmp(header, "\x89PNG\r\n\x1A\n", 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const auto be32 = [](const uint8_t* p) {
        // Widened before shifting, so a top byte of 0x80 or more stays positive. Bytes 00 00 07 80
        // give 1920.
        return int64_t(p[0]) << 24 | int64_t(p[1]) << 16 | int64_t(p[2]) << 8 | p[3];
    };
    const int64_t width = be32(header + 16), height = be32(header + 20);
    // A stated side of 0xFFFFFFFF becomes 2147483647; cast directly it would turn negative and no
    // longer look too long.
    constexpr int64_t kLongest = INT32_MAX;
    return gdi::PictureSize{int32_t(std::min(width, kLongest)), int32_t(std::min(height, kLongest))};
}

bool IsHeif(const std::string& path) {
    uint8_t start[64] = {};
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(start), sizeof start);
    return detail::LooksLikeHeif(start, size_t(file.gcount()));
}

// Read by our own readers, not Qt's: decoded in full for a preview.
bool OwnDecoder(const std::string& path) {
    return IsBmp(path) || HasExtension(path, "tga") || IsPnm(path) || detail::IsRawName(path) ||
           IsHeif(path);
}

// A TGA header's size (bytes 12 to 15, little-endian), limits not applied.
std::optional<gdi::PictureSize> TargaSize(const std::string& path, gdi::LoadFailure* why) {
    uint8_t header[18] = {};
    std::ifstream file(path, std::ios::binary);
    // Tested apart from the short read below, so that a file that cannot be opened is not reported
    // as no picture.
    if (!file) return Refused(why, kCannotOpen);
    file.read(reinterpret_cast<char*>(header), sizeof header);
    if (file.gcount() < std::streamsize(sizeof header) || !detail::LooksLikeTarga(header, sizeof header)) {
        return Refused(why, kNotAPicture);
    }
    // Bytes 80 07 give 128 + 7 * 256 = 1920. A side of 0 is returned as it stands and left to
    // Checked.
    return gdi::PictureSize{header[12] | header[13] << 8, header[14] | header[15] << 8};
}

// The upright size Qt's reader reads from the header; nothing when the
// header does not say.
std::optional<gdi::PictureSize> QtSize(QImageReader& reader) {
    QSize size = reader.size();
    if (!size.isValid()) return std::nullopt;
    // size() is the stored size. The Rotate90 bit is also set in the 270 degree turn and the
    // mirrored quarter turns, so this one test covers them: 4000x3000 becomes 3000x4000.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
    return gdi::PictureSize{size.width(), size.height()};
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

// Keeps the proportions: 4000x3000 in a 200x200 box becomes 200x150.
QImage Fitted(const QImage& image, QSize box) {
    if (image.width() <= box.width() && image.height() <= box.height()) return image;
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

std::optional<gdi::PictureSize> ReadPictureSize(const std::string& path, gdi::LoadFailure* why) {
    if (why) *why = gdi::LoadFailure::kNone;
    if (IsBmp(path)) return Checked(gdi::ReadBmpSize(path, why), why);
    if (HasExtension(path, "tga")) return Checked(TargaSize(path, why), why);
    // The name decides before Qt is asked, as many RAW files are TIFF inside and Qt would find the
    // preview picture.
    if (detail::IsRawName(path)) return detail::RawSize(path, why);
    if (IsHeif(path)) return detail::HeifSize(path, why);
    if (IsPnm(path)) {
        // Refused from the header alone, which saves decoding a picture that would be turned down
        // anyway. Without a stated size the decoder below finds the reason.
        if (const auto stated = PnmSize(path); stated && LongerThanMovies(stated->width, stated->height)) {
            return Refused(why, gdi::LoadFailure::kSideTooLong);
        }
        const gdi::Picture picture = ReadPicture(path, why);
        if (!picture) return std::nullopt;
        return gdi::PictureSize{picture.width, picture.height};
    }
    // Only a PNG with an overlong side ends here, where Checked picks the reason; others go on to
    // Qt.
    if (const auto png = PngSize(path); png && LongerThanMovies(png->width, png->height)) {
        return Checked(png, why);
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return Refused(why, kCannotOpen);
    if (file.size() == 0) return Refused(why, gdi::LoadFailure::kEmpty);
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    if (!reader.canRead()) return Refused(why, kNotAPicture);
    if (const auto size = QtSize(reader)) return Checked(size, why);
    // The header does not say: decode it, as Create will.
    const gdi::Picture picture = ReadPicture(path, why);
    if (!picture) return std::nullopt;
    return Checked(picture.width, picture.height, why);
}

// False also covers a file that cannot be opened and a header that gives no size, so it does not
// prove that the sides fit.
bool StatesLongerSideThanMovies(const std::string& path) {
    std::optional<gdi::PictureSize> size;
    if (IsBmp(path)) {
        size = gdi::ReadBmpSize(path);
    } else if (HasExtension(path, "tga")) {
        size = TargaSize(path, nullptr);
    } else if (IsPnm(path)) {
        size = PnmSize(path);
    } else if (const auto png = PngSize(path)) {
        size = png;
    } else {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) return false;
        QImageReader reader(&file);
        reader.setAutoTransform(true);
        size = QtSize(reader);
    }
    return size && LongerThanMovies(size->width, size->height);
}

// Our own decoders produce the full picture, which is then scaled; Qt's reader is asked for a
// reduced one. A failure gives a null image without a reason.
QImage ReadPreview(const std::string& path, QSize box) {
    if (box.isEmpty()) return {};
    if (OwnDecoder(path)) {
        const gdi::Picture picture = DecodePictureFile(path);
        if (!picture) return {};
        // A 24-bit file's own rows (packed, often bottom-up) or display BGRX.
        const QImage::Format format = picture.packed ? QImage::Format_BGR888 : QImage::Format_RGB32;
        const bool bottomUp = picture.pitch < 0;
        // QImage wants the lowest address and a positive stride. With a pitch of -300 and 100
        // rows, the last row lies 29700 bytes before `top`; the view is then upside down until
        // mirrored() turns it.
        const uchar* lowest = bottomUp ? picture.top + picture.pitch * (picture.height - 1) : picture.top;
        // Only borrows the picture's memory, so it must not outlive `picture`.
        const QImage view(lowest, picture.width, picture.height, std::abs(picture.pitch), format);
        const QImage upright = bottomUp ? view.mirrored() : view.copy();  // the picture's memory goes
        return Fitted(upright.convertToFormat(QImage::Format_RGB32), box);
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Multiplied in 64 bits, and tested before any pixels are decoded.
    if (size.isValid() && int64_t(size.width()) * size.height() > kMaxPixels) return {};
    // A size a reader can decode at directly (JPEG's reduced scales) saves
    // most of the decoding; the orientation is applied after it.
    if (size.isValid() && (size.width() > box.width() || size.height() > box.height())) {
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        // Scaling happens before turning, so the box is turned instead. A stored 4000x3000 to be
        // turned into a 160x120 box is decoded at 120x90 and ends as 90x120.
        const QSize target = (turned ? box.transposed() : box);
        // A 10000x10 strip in a 100x100 box would scale to 100x0; expandedTo makes that 100x1.
        reader.setScaledSize(size.scaled(target, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) return {};
    // Still needed when the header gave no size, as the picture was then decoded in full.
    return Fitted(OverBlack(image), box);
}

}  // namespace sw::pictures
