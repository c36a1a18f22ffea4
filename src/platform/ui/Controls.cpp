#include "platform/ui/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"

namespace sw::ui {
namespace {

// Below this ratio of luminances a text colour is taken as unreadable on its
// background. Kept low so greyed-out and light-on-grey captions of a light
// palette stay as the desktop draws them.
constexpr double kLeastReadableContrast = 2.0;

double Luminance(const QColor& colour) {
    auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);  // captions quote file names, never markup
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }

std::string Label::Caption() const { return text().toStdString(); }

void Label::SetForeColor(const QColor& color) {
    foreColor_ = color;
    ShowReadableForeColor();
}

void Label::SetBackColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
    if (foreColor_.isValid()) ShowReadableForeColor();
}

void Label::ShowReadableForeColor() {
    const QColor back = palette().color(QPalette::Window);
    QColor shown = foreColor_;
    if (Contrast(shown, back) < kLeastReadableContrast) {
        const QPalette desktop = QApplication::palette();
        const QColor text = desktop.color(QPalette::WindowText);
        const QColor window = desktop.color(QPalette::Window);
        shown = Contrast(text, back) >= Contrast(window, back) ? text : window;
    }
    QPalette p = palette();
    p.setColor(QPalette::WindowText, shown);
    setPalette(p);
}

QColor Label::ForeColor() const { return palette().color(QPalette::WindowText); }

Button::Button(QWidget* parent, const std::string& caption)
    : QPushButton(QString::fromStdString(caption), parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (QApplication::focusWidget() != this) setFocus(Qt::MouseFocusReason);
        if (Click) Click();
    });
}

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);  // the label beside it says "Frame n of N"
}

TextBox::TextBox(QWidget* parent, const std::string& text)
    : QLineEdit(QString::fromStdString(text), parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (Change) Change();
    });
}

std::string TextBox::Text() const { return text().toStdString(); }

void TextBox::SetText(const std::string& text) { setText(QString::fromStdString(text)); }

void TextBox::keyPressEvent(QKeyEvent* event) {
    int keyAscii = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        keyAscii = 13;
    } else if (!event->text().isEmpty()) {
        keyAscii = event->text().at(0).unicode();
    }
    if (keyAscii != 0 && KeyPress) {
        KeyPress(keyAscii);
        if (keyAscii == 0) return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Leaving the window or opening a popup is not leaving the box.
    const bool leftTheBox = event->reason() != Qt::ActiveWindowFocusReason &&
                            event->reason() != Qt::PopupFocusReason;
    const int boxesBefore = BoxesShown();
    // The widget the click gives the focus to, taken before a box moves the
    // focus: on X11 nothing in the window has it again until the window
    // manager gives the window back.
    const QPointer<QAbstractButton> clicked =
        qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (leftTheBox && LostFocus) LostFocus();
    if (event->reason() == Qt::MouseFocusReason && BoxesShown() != boxesBefore && clicked) {
        FinishInterruptedClick(clicked);
    }
}

// A box shown while the mouse button went down on a button took the release:
// the button stays down and its click is lost. Once the press has reached the
// button, finish the click the user made.
void TextBox::FinishInterruptedClick(QAbstractButton* button) {
    QTimer::singleShot(0, button, [button] {
        if (button->isDown() && !(QApplication::mouseButtons() & Qt::LeftButton)) button->click();
    });
}

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this] {
        if (Click) Click();
    });
}

int DropDownList::AddItem(const std::string& text) {
    addItem(QString::fromStdString(text));
    itemData_.push_back(0);
    newIndex_ = count() - 1;
    return newIndex_;
}

void DropDownList::Clear() {
    clear();
    itemData_.clear();
    newIndex_ = -1;
}

void DropDownList::SetItemData(int index, int32_t data) {
    if (index >= 0 && index < static_cast<int>(itemData_.size())) itemData_[index] = data;
}

int32_t DropDownList::ItemData(int index) const {
    return index >= 0 && index < static_cast<int>(itemData_.size()) ? itemData_[index] : 0;
}

void DropDownList::SetListIndex(int index) {
    setCurrentIndex(index < count() ? std::max(index, -1) : -1);
    if (Click) Click();
}

LineControl::LineControl(QWidget* parent, double x1, double y1, double x2, double y2,
                         const QColor& color)
    : QWidget(parent) {
    const int left = TwipsToPixels(std::min(x1, x2)), top = TwipsToPixels(std::min(y1, y2));
    const int width = std::max(1, TwipsToPixels(std::abs(x2 - x1)));
    const int height = std::max(1, TwipsToPixels(std::abs(y2 - y1)));
    setGeometry(left, top, width, height);
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

void SetFocusTo(QWidget* control) {
    if (control) control->setFocus(Qt::OtherFocusReason);
}

}  // namespace sw::ui
