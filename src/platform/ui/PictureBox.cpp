/*
 * Keeps a drawing in a memory image and paints it, inside an optional sunken frame, when Qt asks.
 * The drawing methods first call EnsureSurface, which replaces the image with a blank one if the
 * inner size has changed, then draw and ask for an update. The device context points at the same
 * image's bytes, so it is dropped before the image is replaced and made again by the next hDC
 * call.
 */
#include "platform/ui/PictureBox.h"

#include <QPainter>
#include <cmath>

#include "platform/ui/Twips.h"

namespace sw::ui {

// The back colour is taken from the palette once, here; a later palette change does not alter it.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent), backColor_(palette().color(QPalette::Window)) {
    EnsureSurface();
}

PictureBox::~PictureBox() { ReleaseDC(); }

void PictureBox::Move(double left, double top, double width, double height) {
    setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                TwipsToPixels(height));
}

void PictureBox::SetBorder(bool sunken) {
    if (border_ == sunken) return;
    border_ = sunken;
    // The frame takes 2 pixels on each side, so a 100-pixel width has 96 inside with it and 100
    // without. The new size brings a blank surface, which loses the drawing.
    EnsureSurface();
    update();
}

double PictureBox::ScaleWidth() {
    EnsureSurface();
    return scaleMode_ == ScaleMode::Pixels ? surface_.width() : PixelsToTwips(surface_.width());
}

double PictureBox::ScaleHeight() {
    EnsureSurface();
    return scaleMode_ == ScaleMode::Pixels ? surface_.height() : PixelsToTwips(surface_.height());
}

void PictureBox::Cls() {
    EnsureSurface();
    surface_.fill(backColor_);
    update();
}

int PictureBox::ToPixels(double value) const {
    return scaleMode_ == ScaleMode::Pixels ? static_cast<int>(std::lround(value))
                                           : TwipsToPixels(value);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& color) {
    EnsureSurface();
    QPainter painter(&surface_);
    painter.setPen(QPen(color, 1));
    const QPoint from(ToPixels(x1), ToPixels(y1)), to(ToPixels(x2), ToPixels(y2));
    // A line without length draws nothing, and the division by length below needs the two points
    // to differ.
    if (from == to) return;
    // Step back one pixel so the end point is left out, as a line-to does.
    const QPoint delta = to - from;
    const double length = std::hypot(delta.x(), delta.y());
    // From (0, 0) to (10, 0) the length is 10, so the last point is (9, 0).
    const QPointF last = QPointF(to) - QPointF(delta) / length;
    painter.drawLine(QPointF(from), last);
    update();
}

void PictureBox::FilledBox(double x1, double y1, double x2, double y2, const QColor& color) {
    EnsureSurface();
    const int left = ToPixels(std::min(x1, x2)), right = ToPixels(std::max(x1, x2));
    const int top = ToPixels(std::min(y1, y2)), bottom = ToPixels(std::max(y1, y2));
    QPainter painter(&surface_);
    // The right and bottom edges are left out: 10 to 20 fills pixels 10 to 19. Equal coordinates
    // still fill one pixel.
    painter.fillRect(QRect(left, top, std::max(1, right - left), std::max(1, bottom - top)), color);
    update();
}

void PictureBox::Refresh() { repaint(); }

const QImage& PictureBox::Surface() {
    EnsureSurface();
    return surface_;
}

gdi::HDC PictureBox::hDC() {
    EnsureSurface();
    // The handle is kept between calls but ends with the surface, so callers should fetch it again
    // after a size or border change.
    if (!dc_) {
        dc_ = gdi::CreateSurfaceDC(surface_.bits(), surface_.width(), surface_.height(),
                                   static_cast<int>(surface_.bytesPerLine()));
    }
    return dc_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int b = BorderWidth();
    if (b > 0) {
        const QRect outer = rect().adjusted(0, 0, -1, -1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(outer.topLeft(), outer.topRight());
        painter.drawLine(outer.topLeft(), outer.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(outer.bottomLeft(), outer.bottomRight());
        painter.drawLine(outer.topRight(), outer.bottomRight());
        // The inner dark edge runs along the top and left only, which makes the box look sunken.
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawLine(outer.topLeft() + QPoint(1, 1), outer.topRight() + QPoint(-1, 1));
        painter.drawLine(outer.topLeft() + QPoint(1, 1), outer.bottomLeft() + QPoint(1, -1));
    }
    EnsureSurface();
    painter.drawImage(b, b, surface_);
}

void PictureBox::resizeEvent(QResizeEvent*) { EnsureSurface(); }

void PictureBox::EnsureSurface() {
    const int b = BorderWidth();
    // At least 1 by 1, since an empty QImage has no memory to paint on.
    const QSize inner(std::max(1, width() - 2 * b), std::max(1, height() - 2 * b));
    if (surface_.size() == inner) return;
    ReleaseDC();  // the DC points into the old surface
    surface_ = QImage(inner, QImage::Format_RGB32);
    surface_.fill(backColor_);
}

void PictureBox::ReleaseDC() {
    if (dc_) gdi::DeleteDC(dc_);
    // Clearing the handle makes a second release harmless and tells hDC to create a new one.
    dc_ = {};
}

}  // namespace sw::ui
