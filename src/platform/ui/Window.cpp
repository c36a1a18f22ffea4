#include "platform/ui/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

namespace sw::ui {

Window::Window(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint) {
    // A shortcut rather than a key handler: Escape must reach Cancel whichever
    // child has the focus, and a text box would otherwise eat it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (cancelButton_ && cancelButton_->isEnabled()) cancelButton_->click();
    });
    // Shortcuts are matched before an open drop-down list sees the key.
    qApp->installEventFilter(this);
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    // Escape in an open drop-down list closes the list alone: the list takes
    // the key, so it never reaches the shortcut that presses Cancel.
    if (event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
    }
    return QWidget::eventFilter(watched, event);
}

void Window::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void Window::SetSizeTwips(double width, double height) {
    setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
}

void Window::SetBackgroundPicture(const QPixmap& picture) {
    background_ = picture;
    update();
}

void Window::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    move(available.center() - QPoint(width() / 2, height() / 2));
}

void Window::paintEvent(QPaintEvent*) {
    if (background_.isNull()) return;
    QPainter(this).drawPixmap(0, 0, background_);
}

void Window::closeEvent(QCloseEvent* event) {
    if (QueryUnload && !QueryUnload()) {
        event->ignore();
        return;
    }
    if (Unload) Unload();
    event->accept();
}

}  // namespace sw::ui
