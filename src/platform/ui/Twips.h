#pragma once

namespace sw::ui {

// Layouts are given in twips (1/1440 inch). A pixel is 1440 / dpi twips: 15 at
// 96 dpi. The screen's real logical dpi is read once a screen exists.
double TwipsPerPixel();
int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);

}  // namespace sw::ui
