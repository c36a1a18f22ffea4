#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <map>

#include "QtTestSupport.h"
#include "app/frmStillweave.h"
#include "platform/ui/Twips.h"

namespace sw::test {
namespace {

// How much of each one-line label and button its text takes, keyed by the
// text (the same controls in every window).
std::map<std::string, double> TextShares(const frmStillweave& form) {
    std::map<std::string, double> shares;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty()) continue;
        shares[label->text().toStdString()] =
            double(QFontMetrics(label->font()).horizontalAdvance(label->text())) / label->width();
    }
    for (const QPushButton* button : form.findChildren<QPushButton*>()) {
        const QString text = QString(button->text()).remove('&');
        shares[text.toStdString() + " button"] =
            double(QFontMetrics(button->font()).horizontalAdvance(text)) / button->width();
    }
    return shares;
}

// The window's layout grows uniformly with the desktop's font against its own
// 8.25 pt, so its text is the desktop's size and takes no more of each control
// than at the plain font; at Qt's plain 9 pt (and below) nothing moves.
TEST(DesktopFont, TheLayoutGrowsWithTheDesktopFontAndKeepsItsProportions) {
    MessageBoxScope boxes;
    const QFont plain = QApplication::font();
    const auto windowAt = [&](double points) {
        QFont font = plain;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        return std::make_unique<frmStillweave>();
    };
    const auto reference = windowAt(9);
    EXPECT_EQ(reference->width(), ui::TwipsToPixels(7215));
    EXPECT_DOUBLE_EQ(ui::LayoutScale(), 1.0);
    EXPECT_DOUBLE_EQ(reference->font().pointSizeF(), 8.25);
    const QRect next = reference->cmdNext->geometry();
    const std::map<std::string, double> plainShares = TextShares(*reference);
    ASSERT_FALSE(plainShares.empty());

    const struct {
        double points, scale;
    } cases[] = {{8, 1.0}, {9, 1.0}, {12, 12 / 8.25}, {14, 14 / 8.25}, {20, 20 / 8.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " pt");
        const auto form = windowAt(c.points);
        EXPECT_NEAR(form->font().pointSizeF(), 8.25 * c.scale, 1e-9);
        EXPECT_NEAR(form->width(), 481 * c.scale, 1.0);
        EXPECT_NEAR(form->height(), 342 * c.scale, 1.0);
        EXPECT_NEAR(form->cmdNext->x(), next.x() * c.scale, 1.0);
        EXPECT_NEAR(form->cmdNext->width(), next.width() * c.scale, 1.0);
        for (const auto& [name, share] : TextShares(*form)) {
            ASSERT_TRUE(plainShares.count(name)) << name;
            EXPECT_LE(share, plainShares.at(name) * 1.08 + 0.02) << name << " clips";
        }
    }
    QApplication::setFont(plain);
    frmStillweave after;  // the plain font brings the plain layout back
    EXPECT_EQ(after.width(), ui::TwipsToPixels(7215));
}

}  // namespace
}  // namespace sw::test
