/*
 * Places widgets from twips and turns packed or system colours into Qt's; SystemColor tries the
 * palette table first and falls back to ToQColor.
 */
#include "platform/ui/Geometry.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "platform/gdi/Gdi.h"
#include "platform/ui/Twips.h"

namespace sw::ui {

// Each value is rounded on its own, so edges may shift by a pixel: at 15 twips per pixel, left 22
// and width 22 give 1 + 1 = 2, while 44 alone gives 3.
void PlaceTwips(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                        TwipsToPixels(height));
}

QColor ToQColor(uint32_t colorValue) {
    // 0xFF8000 gives red 0, green 128, blue 255; the top byte is ignored.
    return QColor(colorValue & 0xFF, (colorValue >> 8) & 0xFF, (colorValue >> 16) & 0xFF);
}

namespace {

struct RoleOfColour {
    int index;
    // Grey text is read from the Disabled group, the other rows from Active.
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The desktop's palette plays the part of the system colours, so a dark
// palette turns the window's colours with it.
constexpr RoleOfColour kRoles[] = {
    {gdi::COLOR_WINDOW, QPalette::Active, QPalette::Base},
    {gdi::COLOR_WINDOWTEXT, QPalette::Active, QPalette::WindowText},
    {gdi::COLOR_HIGHLIGHT, QPalette::Active, QPalette::Highlight},
    {gdi::COLOR_HIGHLIGHTTEXT, QPalette::Active, QPalette::HighlightedText},
    {gdi::COLOR_BTNFACE, QPalette::Active, QPalette::Button},
    {gdi::COLOR_BTNSHADOW, QPalette::Active, QPalette::Dark},
    {gdi::COLOR_GRAYTEXT, QPalette::Disabled, QPalette::WindowText},
    {gdi::COLOR_BTNTEXT, QPalette::Active, QPalette::ButtonText},
    {gdi::COLOR_BTNHIGHLIGHT, QPalette::Active, QPalette::Light},
    {gdi::COLOR_3DDKSHADOW, QPalette::Active, QPalette::Shadow},
    {gdi::COLOR_3DLIGHT, QPalette::Active, QPalette::Midlight},
    {gdi::COLOR_INFOTEXT, QPalette::Active, QPalette::ToolTipText},
    {gdi::COLOR_INFOBK, QPalette::Active, QPalette::ToolTipBase},
    {gdi::COLOR_HOTLIGHT, QPalette::Active, QPalette::Link},
};

}  // namespace

QColor SystemColor(int index) {
    // The palette is read anew on each call, so a changed palette shows at the next one.
    if (QApplication::instance()) {
        for (const RoleOfColour& entry : kRoles) {
            if (entry.index == index) return QApplication::palette().color(entry.group, entry.role);
        }
    }
    return ToQColor(gdi::GetSysColor(index));
}

}  // namespace sw::ui
