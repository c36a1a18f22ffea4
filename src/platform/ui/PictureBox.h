#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "platform/gdi/Gdi.h"

namespace sw::ui {

enum class ScaleMode { Twips, Pixels };

// A picture box: a container for controls and a drawing surface that keeps
// its drawing. The surface is a persistent 32-bit image whose bytes are
// blue, green, red, unused, so the drawing layer paints into it directly
// through the box's device context.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent);
    ~PictureBox() override;

    void Move(double left, double top, double width, double height);  // twips
    void SetBorder(bool sunken);
    void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }

    // The inner (client) size in the box's own scale.
    double ScaleWidth();
    double ScaleHeight();

    void Cls();
    // A one-pixel line from (x1, y1) towards (x2, y2), the end point left out.
    void Line(double x1, double y1, double x2, double y2, const QColor& color);
    // A filled box from (x1, y1) to (x2, y2), in the box's scale.
    void FilledBox(double x1, double y1, double x2, double y2, const QColor& color);
    void Refresh();

    // A device context that draws into the surface; owned by the box.
    gdi::HDC hDC();
    const QImage& Surface();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int BorderWidth() const { return border_ ? 2 : 0; }
    int ToPixels(double value) const;
    // The surface follows the inner size; Qt defers resize events of hidden
    // widgets, so every use checks the size itself.
    void EnsureSurface();
    void ReleaseDC();

    QImage surface_;
    QColor backColor_;
    bool border_ = true;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    gdi::HDC dc_{};
};

}  // namespace sw::ui
