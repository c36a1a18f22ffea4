#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sw::ui {

// A label: caption, text colour and back colour; long captions wrap. The
// caption is plain text, never markup. A text
// colour too close to the back colour to read (system colours under a dark
// desktop palette) gives way to the palette's text or window colour.
class Label : public QLabel {
public:
    explicit Label(QWidget* parent);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetForeColor(const QColor& color);
    void SetBackColor(const QColor& color);
    QColor ForeColor() const;

private:
    void ShowReadableForeColor();
    QColor foreColor_;
};

// A push button whose caption marks its access key with '&'. Clicking it takes
// the focus first, so the control that loses it runs its lost-focus handler
// before the click handler runs.
class Button : public QPushButton {
public:
    Button(QWidget* parent, const std::string& caption);
    std::function<void()> Click;
};

// A horizontal bar that fills from 0 up to its maximum.
class ProgressBar : public QProgressBar {
public:
    explicit ProgressBar(QWidget* parent);
};

// A text box with a spare tag string and the key-press, lost-focus and
// change events. KeyPress receives the character code and may set it to 0
// to swallow the key. A click on a button that a box shown by LostFocus
// interrupted is finished after the box.
class TextBox : public QLineEdit {
public:
    explicit TextBox(QWidget* parent, const std::string& text = {});
    std::string Text() const;
    void SetText(const std::string& text);

    std::string Tag;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void()> LostFocus;
    std::function<void()> Change;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void FinishInterruptedClick(QAbstractButton* button);
};

// A drop-down list with one 32-bit item datum per entry. Setting the
// selection from code runs the click handler at once, before the setter
// returns, as does a choice by the user.
class DropDownList : public QComboBox {
public:
    explicit DropDownList(QWidget* parent);

    int AddItem(const std::string& text);
    // Removes every entry; the list has no selection after it.
    void Clear();
    int NewIndex() const { return newIndex_; }
    int ListCount() const { return count(); }
    void SetItemData(int index, int32_t data);
    int32_t ItemData(int index) const;
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index);

    std::function<void()> Click;

private:
    int newIndex_ = -1;
    std::vector<int32_t> itemData_;
};

// A fixed line between two points, one pixel thick, in a colour.
class LineControl : public QWidget {
public:
    LineControl(QWidget* parent, double x1, double y1, double x2, double y2, const QColor& color);
};

// Gives a control the input focus.
void SetFocusTo(QWidget* control);

}  // namespace sw::ui
