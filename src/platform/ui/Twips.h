#pragma once

namespace sw::ui {

// Layouts are given in twips (1/1440 inch). A pixel is 1440 / dpi twips: 15 at
// 96 dpi. The screen's real logical dpi is read once a screen exists.
// The layout grows uniformly by the layout scale (1 unless set): a twip is
// then that many times more pixels, so the geometry keeps its proportions.
double TwipsPerPixel();
void SetLayoutScale(double scale);
double LayoutScale();
// How much larger the desktop's font is than the layout's own 8.25 pt, so the
// window's text is the size the desktop asks for and never clips. Desktop
// fonts up to 9 pt (Qt's own when the desktop sets none) keep the layout
// exactly as drawn.
double DesktopFontScale();
int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);

}  // namespace sw::ui
