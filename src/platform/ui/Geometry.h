#pragma once

#include <cstdint>

#include <QColor>

class QWidget;

namespace sw::ui {

// Places a control inside its container; every position and size is in twips.
void PlaceTwips(QWidget* widget, double left, double top, double width, double height);

// A colour value (red in the low byte, blue in the third) as Qt's colour.
QColor ToQColor(uint32_t colorValue);

// A system colour by its index: the application palette's matching role, or
// the drawing layer's fixed table for colours without one (or before Qt runs).
QColor SystemColor(int index);

}  // namespace sw::ui
