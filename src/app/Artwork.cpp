/*
 * Paints the window's background and icon in code. MakeBackgroundPicture fills the picture with
 * the window colour and has DrawFilmStrip paint a band at its left, where the stills take their
 * size from the band's width. The icon is drawn separately, in fixed pixels.
 */
#include "app/Artwork.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPalette>
#include <QPainter>

#include "platform/ui/Twips.h"

namespace sw {
namespace {

void DrawFilmStrip(QPainter& painter, const QRect& band) {
    const QColor film(24, 28, 40), hole(214, 220, 232);
    painter.fillRect(band, film);
    const int holeSize = 6, pitch = 14;
    for (int y = band.top() + 6; y + holeSize < band.bottom(); y += pitch) {
        painter.fillRect(band.left() + 4, y, holeSize, holeSize - 2, hole);
        painter.fillRect(band.right() - 4 - holeSize, y, holeSize, holeSize - 2, hole);
    }
    // The holes end 10 pixels in from either edge, so 16 keeps the stills clear of them. A band
    // 100 wide gives stills of 68 x 51.
    const int frameLeft = band.left() + 16, frameWidth = band.width() - 32;
    const int frameHeight = frameWidth * 3 / 4;
    const QColor skies[] = {QColor(88, 148, 214), QColor(232, 150, 70), QColor(120, 90, 170)};
    int index = 0;
    // Only stills that fit whole are drawn; the rest of the band stays bare film.
    for (int y = band.top() + 12; y + frameHeight < band.bottom(); y += frameHeight + 10, ++index) {
        const QRect frame(frameLeft, y, frameWidth, frameHeight);
        QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
        sky.setColorAt(0, skies[index % 3].lighter(130));
        sky.setColorAt(1, skies[index % 3].darker(120));
        painter.fillRect(frame, sky);
        // A hill whose crest moves frame by frame: the stills tell a motion.
        QPolygon hill;
        // The crest moves 9 pixels right per still and wraps at the still's width: at 68 wide,
        // still 8 has it at 72 % 68 = 4.
        hill << frame.bottomLeft() << QPoint(frame.left(), frame.bottom() - frameHeight / 4)
             << QPoint(frame.left() + (index * 9) % frameWidth, frame.top() + frameHeight / 2)
             << QPoint(frame.right(), frame.bottom() - frameHeight / 3) << frame.bottomRight();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(46, 110, 70));
        painter.drawPolygon(hill);
    }
}

}  // namespace

QPixmap MakeBackgroundPicture(const QSize& windowSize) {
    QPixmap picture(windowSize);
    // The window's own colour around the band, so a dark desktop stays dark.
    picture.fill(QApplication::palette().color(QPalette::Window));
    QPainter painter(&picture);
    // Taking off 8 leaves a margin of 4 pixels on both sides of the band.
    const int bandWidth = ui::TwipsToPixels(1620) - 8;
    DrawFilmStrip(painter, QRect(4, 4, bandWidth, ui::TwipsToPixels(4500)));
    return picture;
}

QIcon MakeWindowIcon() {
    QPixmap icon(32, 32);
    // A new pixmap's contents are undefined, so what the frames leave open must be cleared first.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    const QColor colours[] = {QColor(232, 150, 70), QColor(120, 90, 170), QColor(88, 148, 214)};
    for (int i = 0; i < 3; ++i) {
        // Each frame lies 5 pixels further right and down, over the one before; the last spans 12
        // to 31 across and so just fits the 32.
        const QRect frame(2 + i * 5, 2 + i * 5, 20, 16);
        painter.fillRect(frame, QColor(24, 28, 40));
        painter.fillRect(frame.adjusted(2, 2, -2, -2), colours[i]);
    }
    return QIcon(icon);
}

}  // namespace sw
