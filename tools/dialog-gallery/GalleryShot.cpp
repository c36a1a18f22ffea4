/*
 * Photographs modal dialogs from inside their own event loops. A timer armed beforehand finds the
 * dialog, waits for it to settle, saves its picture and closes it, which lets the blocked caller
 * go on.
 */
#include "GalleryShot.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

namespace {
int taken = 0;
int failed = 0;

// The display has no window manager, so windows have no title bar; the
// picture gets a drawn one carrying the window's title.
QImage WithTitleBar(const QPixmap& window, const QString& title) {
    constexpr int kBarHeight = 26;
    QImage picture(window.width(), window.height() + kBarHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, picture.width(), kBarHeight, QColor(0x2B, 0x57, 0x9A));
    painter.setPen(Qt::white);
    painter.drawText(QRect(8, 0, picture.width() - 16, kBarHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     title);
    painter.drawPixmap(0, kBarHeight, window);
    return picture;
}

void Shoot(QWidget* dialog, const QString& file) {
    const QPixmap window = dialog->screen()->grabWindow(dialog->winId());
    const QImage picture = window.isNull() ? QImage() : WithTitleBar(window, dialog->windowTitle());
    if (!picture.isNull() && picture.save(file, "PNG")) {
        ++taken;
        QTextStream(stdout) << "saved " << file << " (" << dialog->windowTitle() << ")\n";
    } else {
        ++failed;
        QTextStream(stderr) << "could not save " << file << "\n";
    }
    // A QDialog is rejected so that it ends as if cancelled.
    if (auto* modal = qobject_cast<QDialog*>(dialog)) {
        modal->reject();
    } else {
        dialog->close();
    }
}
}  // namespace

// Call this before opening the dialog, and arm one watcher per dialog: two at once would both pick
// the same one.
void ShootNextDialog(const QString& file, int settleMs) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, file, settleMs] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible()) return;
        // Stopped at the first find, so later ticks cannot shoot again. Deletion is deferred
        // because the timer is still emitting its signal.
        poll->stop();
        poll->deleteLater();
        // Give file lists and trees time to fill before the picture is taken.
        QTimer::singleShot(settleMs, dialog, [dialog, file] { Shoot(dialog, file); });
    });
    poll->start(20);
}

int ShotsTaken() { return taken; }
int ShotsFailed() { return failed; }
