#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>

namespace sw::ui {

class Button;

// The fixed-size wizard window: a caption, an icon, a background picture
// drawn at its top left, no resizing and no minimise or maximise box, opened
// in the centre of the screen. Escape presses the cancel button, unless a
// drop-down list is open: then it closes the list alone.
class Window : public QWidget {
public:
    explicit Window(QWidget* parent = nullptr);

    void SetCaption(const std::string& caption);
    // The inner size in twips; the frame is the window manager's own.
    void SetSizeTwips(double width, double height);
    void SetBackgroundPicture(const QPixmap& picture);
    void SetCancelButton(Button* button) { cancelButton_ = button; }
    void CentreOnScreen();

    // Asked before the window closes (close box, Escape, code); false keeps
    // it open.
    std::function<bool()> QueryUnload;
    std::function<void()> Unload;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap background_;
    Button* cancelButton_ = nullptr;
};

}  // namespace sw::ui
