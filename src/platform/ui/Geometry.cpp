#include "platform/ui/Geometry.h"

#include <QWidget>

#include "platform/gdi/Gdi.h"
#include "platform/ui/Twips.h"

namespace sw::ui {

void PlaceTwips(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                        TwipsToPixels(height));
}

QColor ToQColor(uint32_t colorValue) {
    return QColor(colorValue & 0xFF, (colorValue >> 8) & 0xFF, (colorValue >> 16) & 0xFF);
}

QColor SystemColor(int index) { return ToQColor(gdi::GetSysColor(index)); }

}  // namespace sw::ui
