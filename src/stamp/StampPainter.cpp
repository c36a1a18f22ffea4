/*
 * Paints outlined text and watermarks into a corner of a picture, working directly on its pixels
 * through Qt. Both drawing functions first bring the picture into top-down 32-bit form, then let
 * InCorner place a box and paint there. Text size, outline and margin follow the frame height down
 * to fixed minimums.
 */
#include "stamp/StampPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace sw::stamp {
namespace {

// Set by name, unhinted: the same outlines on every machine that has the
// font, whatever fontconfig would choose by default.
constexpr const char* kFontFamily = "DejaVu Sans";

// A share of 0.05 gives 54 pixels at height 1080; at height 100 the 5 is raised to 6.
int32_t TextPixels(int32_t frameHeight, double share) {
    return std::max(6, int32_t(std::lround(frameHeight * share)));
}

double OutlineWidth(int32_t pixels) {
    return std::max(1.0, pixels / 12.0);
}

// Around the stamps: a share of the frame, at least 2 pixels.
int32_t Margin(int32_t frameHeight) {
    return std::max(2, int32_t(std::lround(frameHeight * 0.02)));
}

// The baseline starts at the origin, so most of the text has negative y and callers must shift it
// by its bounds.
QPainterPath TextPath(int32_t pixels, const std::string& text) {
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    QPainterPath path;
    path.addText(0, 0, font, QString::fromStdString(text));
    return path;
}

// In a 1920 x 1080 frame the margin is 22, so a 300 x 60 box at bottom right starts at 1598, 998.
// A box too large for the frame can start at a negative position.
Box InCorner(int32_t frameWidth, int32_t frameHeight, int32_t width, int32_t height, Corner corner) {
    const int32_t margin = Margin(frameHeight);
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    return {left ? margin : frameWidth - margin - width, top ? margin : frameHeight - margin - height, width,
            height};
}

// The path's outline, pen included, in whole pixels from its origin.
QRect OutlinedBounds(const QPainterPath& path, double outline) {
    // The extra pixel leaves room for smoothed edges, and aligning rounds outwards so nothing is
    // cut off.
    const QRectF bounds = path.boundingRect().adjusted(-outline - 1, -outline - 1, outline + 1, outline + 1);
    return bounds.toAlignedRect();
}

// A packed 24-bit picture, or one stored bottom-up, as top-down display
// format for the painter.
void MakePaintable(gdi::Picture& picture) {
    if (!picture.packed && picture.pitch > 0) return;
    gdi::Picture bgrx = gdi::NewBgrxPicture(picture.width, picture.height);
    // Without memory the picture stays as it was; callers test its form again before painting.
    if (!bgrx) return;
    const int32_t step = picture.packed ? 3 : 4;
    for (int32_t y = 0; y < picture.height; ++y) {
        const uint8_t* in = picture.Row(y);
        uint8_t* out = bgrx.Row(y);
        for (int32_t x = 0; x < picture.width; ++x, in += step, out += 4) {
            std::memcpy(out, in, 3);
            // Format_RGB32 expects the fourth byte to be 0xFF.
            out[3] = 0xFF;
        }
    }
    picture = std::move(bgrx);
}

// The image shares the picture's memory, so painting changes the picture itself, which must stay
// in place while the image is used. Call MakePaintable first.
QImage Wrapped(gdi::Picture& picture) {
    return QImage(picture.top, picture.width, picture.height, qsizetype(picture.pitch), QImage::Format_RGB32);
}

}  // namespace

// Measures by the same steps as DrawText, so change both together to keep the box true to what is
// drawn.
Box TextBox(int32_t frameWidth, int32_t frameHeight, const TextStamp& stamp, const std::string& text) {
    const int32_t pixels = TextPixels(frameHeight, stamp.size);
    const QRect bounds = OutlinedBounds(TextPath(pixels, text), OutlineWidth(pixels));
    return InCorner(frameWidth, frameHeight, bounds.width(), bounds.height(), stamp.corner);
}

void DrawText(gdi::Picture& picture, const TextStamp& stamp, const std::string& text) {
    if (!picture || text.empty()) return;
    MakePaintable(picture);
    if (picture.packed || picture.pitch <= 0) return;  // no memory for the copy
    const int32_t pixels = TextPixels(picture.height, stamp.size);
    const double outline = OutlineWidth(pixels);
    const QPainterPath path = TextPath(pixels, text);
    const QRect bounds = OutlinedBounds(path, outline);
    const Box box = InCorner(picture.width, picture.height, bounds.width(), bounds.height(), stamp.corner);
    QImage frame = Wrapped(picture);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(box.x, box.y, box.width, box.height);
    // Moves the top left of the outlined bounds onto the box: with bounds.x() at -6 and box.x at
    // 22, the shift is 28.
    painter.translate(box.x - bounds.x(), box.y - bounds.y());
    // The pen is centred on the path, so double width leaves `outline` pixels outside it. Filling
    // afterwards covers the inner half.
    painter.strokePath(path, QPen(Qt::black, 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, Qt::white);
}

QImage WatermarkFor(const QImage& watermark, int32_t frameWidth, int32_t frameHeight) {
    const int32_t margin = Margin(frameHeight);
    // At least one pixel each way, so a tiny frame never asks for an empty image.
    const QSize room(std::max(1, frameWidth - 2 * margin), std::max(1, frameHeight - 2 * margin));
    // Watermarks are only ever shrunk. In a 1920 x 1080 frame the room is 1876 x 1036, so one of
    // 3752 x 1000 becomes 1876 x 500.
    if (watermark.width() <= room.width() && watermark.height() <= room.height()) return watermark;
    return watermark.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

Box WatermarkBox(int32_t frameWidth, int32_t frameHeight, const QImage& fitted, Corner corner) {
    return InCorner(frameWidth, frameHeight, fitted.width(), fitted.height(), corner);
}

void DrawWatermark(gdi::Picture& picture, const QImage& fitted, const Watermark& watermark) {
    if (!picture || fitted.isNull()) return;
    MakePaintable(picture);
    if (picture.packed || picture.pitch <= 0) return;  // no memory for the copy
    const Box box = WatermarkBox(picture.width, picture.height, fitted, watermark.corner);
    QImage frame = Wrapped(picture);
    QPainter painter(&frame);
    painter.setOpacity(watermark.opacity);
    painter.drawImage(box.x, box.y, fitted);
}

}  // namespace sw::stamp
