/*
 * Builds the main window under a dark desktop palette and checks that its colours follow that
 * palette and its text stays readable. The fixture swaps the application's palette before the
 * window is made and restores it after the window is gone. Readability is measured as a contrast
 * ratio between a label's text and its background.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <cmath>
#include <memory>

#include "app/frmStillweave.h"
#include "platform/gdi/Gdi.h"
#include "platform/ui/Geometry.h"

namespace sw::test {
namespace {

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. The
// weights add up to 1, so black gives 0 and white 1.
double Luminance(const QColor& c) {
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, black and white 1.05 / 0.05 = 21.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop palette whose light and dark bevel colours sit close together,
// as dark themes have them.
class DarkDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = QApplication::palette();
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x20, 0x23, 0x26));
        dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
        dark.setColor(QPalette::Button, QColor(0x29, 0x2c, 0x30));
        dark.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4c));
        dark.setColor(QPalette::Dark, QColor(0x16, 0x18, 0x1b));
        QApplication::setPalette(dark);
        form_ = std::make_unique<frmStillweave>();
    }
    void TearDown() override {
        // The window goes first, so it never lives under the restored palette.
        form_.reset();
        QApplication::setPalette(previous_);
    }
    static QColor Back(const QWidget* w) { return w->palette().color(QPalette::Window); }

    QPalette previous_;
    std::unique_ptr<frmStillweave> form_;
};

TEST_F(DarkDesktop, SystemColoursComeFromThePalette) {
    EXPECT_EQ(ui::SystemColor(gdi::COLOR_BTNSHADOW), QColor(0x16, 0x18, 0x1b));
    EXPECT_EQ(ui::SystemColor(gdi::COLOR_WINDOWTEXT), QColor(0xfc, 0xfc, 0xfc));
    EXPECT_EQ(Back(form_->lblStage), QColor(0x16, 0x18, 0x1b));
}

TEST_F(DarkDesktop, TheStageTitleAndAGreyedPaletteLabelStayReadable) {
    // 3.0 is the lowest ratio that WCAG accepts for large text.
    EXPECT_GE(Contrast(form_->lblStage->ForeColor(), Back(form_->lblStage)), 3.0);
    form_->cboBitsPerPixel->SetListIndex(1);  // greys the palette label out
    EXPECT_GE(Contrast(form_->lblPalette->ForeColor(), Back(form_->lblPalette)), 3.0);
}

}  // namespace
}  // namespace sw::test
