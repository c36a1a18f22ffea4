/*
 * Runs a directory scan inside a nested event loop, so Run blocks its caller while the window
 * still handles clicks and repaints. A timer polls the scan, refreshes the count and ends the loop
 * once the scan has finished. Cancel reaches the running scan through scan_, which is null outside
 * Run.
 */
#include "app/FolderScanLoop.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "app/frmStillweave.h"
#include "app/i18n/Translations.h"

namespace sw {
namespace {

// Often enough that the count moves smoothly, seldom enough to cost nothing.
constexpr int kTurnMs = 25;

}  // namespace

FolderScanLoop::FolderScanLoop(frmStillweave& form) : form_(form) {
    // The handler captures this, so the object must live as long as the button can be clicked.
    form_.cmdCancelScan->Click = [this] { Cancel(); };
}

scan::ScanResult FolderScanLoop::Run(const std::string& directory, QSize previewBox,
                                     int previews) {
    scan::DirectoryScan scan(directory, previewBox, previews);
    scan_ = &scan;
    // Disabled controls lose the keyboard focus: it comes back after the scan.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    SetControlsForScan(true);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QEventLoop loop;
    QTimer turns;
    turns.setInterval(kTurnMs);
    QObject::connect(&turns, &QTimer::timeout, &loop, [&] {
        ShowCount(scan);
        if (AfterTurn) AfterTurn(scan);
        // Cancelling does not leave the loop directly: it runs on until the scan itself reports
        // that it has finished.
        if (scan.Finished()) loop.quit();
    });
    turns.start();
    ShowCount(scan);
    loop.exec();
    turns.stop();
    QApplication::restoreOverrideCursor();
    SetControlsForScan(false);
    // The controls are enabled again first, since a disabled widget cannot take the focus; the
    // QPointer is null if the widget was destroyed meanwhile.
    if (focus && focus->isEnabled()) focus->setFocus();
    // scan is a local, so the pointer must not outlive this call.
    scan_ = nullptr;
    return scan.Take();
}

void FolderScanLoop::Cancel() {
    if (scan_) scan_->Cancel();
}

void FolderScanLoop::ShowCount(const scan::DirectoryScan& scan) {
    const int32_t total = scan.Total();
    // A negative total means the number of pictures is not known yet.
    form_.lblDirectoryScan->SetCaption(
        total < 0 ? Tr("Looking for pictures...")
                  : TrQ("Reading pictures: %1 of %2").arg(scan.Done()).arg(total).toStdString());
}

void FolderScanLoop::SetControlsForScan(bool scanning) {
    form_.cmdBack->setEnabled(!scanning && form_.CurrentPage() > 0);
    form_.cmdNext->setEnabled(!scanning && form_.CurrentPage() < frmStillweave::PageCount - 1);
    form_.cboImageSource->setEnabled(!scanning);
    form_.txtDirectory->setReadOnly(scanning);  // keeps the focus Enter needs next
    form_.cmdPickDirectory->setEnabled(!scanning);
    form_.cmdCancelScan->setVisible(scanning);
    form_.cmdStamp->setVisible(!scanning);  // they share the place
}

}  // namespace sw
