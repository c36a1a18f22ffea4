#include "platform/ui/Controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

#include "platform/ui/Twips.h"

namespace sw::ui {

Label::Label(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }

std::string Label::Caption() const { return text().toStdString(); }

void Label::SetForeColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void Label::SetBackColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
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
    if (leftTheBox && LostFocus) LostFocus();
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

std::string DropDownList::List(int index) const { return itemText(index).toStdString(); }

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

void DropDownList::Clear() {
    clear();
    itemData_.clear();
    newIndex_ = -1;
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
