/*
 * Converts between twips and pixels using the primary screen's dpi and one process-wide layout
 * scale.
 */
#include "platform/ui/Twips.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace sw::ui {

namespace {

double layoutScale = 1.0;

double LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

}  // namespace

// At 96 dpi and scale 1.5 this is 10, so 150 twips become 15 pixels instead of 10.
double TwipsPerPixel() { return 1440.0 / LogicalDpi() / layoutScale; }

void SetLayoutScale(double scale) { layoutScale = scale > 0 ? scale : 1.0; }

double LayoutScale() { return layoutScale; }

double DesktopFontScale() {
    constexpr double kLayoutPoints = 8.25, kPlainDesktopPoints = 9.0;
    const QFont font = QGuiApplication::font();
    // A font sized in pixels has no positive point size, so it is converted: 16 pixels at 96 dpi
    // are 12 points.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF()
                                                : font.pixelSize() * 72.0 / LogicalDpi();
    return points > kPlainDesktopPoints ? points / kLayoutPoints : 1.0;
}

int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

double PixelsToTwips(int pixels) { return pixels * TwipsPerPixel(); }

}  // namespace sw::ui
