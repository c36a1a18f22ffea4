#include "app/CreationRunLoop.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "app/frmStillweave.h"
#include "run/CreationRun.h"

namespace sw {

CreationRunLoop::CreationRunLoop(frmStillweave& form) : form_(form), progress_(form) {
    form_.cmdStopCreate->Click = [this] { Cancel(); };
}

void CreationRunLoop::Run(CreationRun& run, int32_t frameTotal) {
    run_ = &run;
    started_ = false;
    SetControlsForRun(true);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    progress_.Begin(frameTotal);

    QEventLoop loop;
    loop_ = &loop;
    QTimer turns;  // a zero timer fires once the window's own events are handled
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, &loop, [this] { Turn(); });
    turns.start();
    loop.exec();
    turns.stop();

    loop_ = nullptr;
    run_ = nullptr;
    progress_.End();
    QApplication::restoreOverrideCursor();
    SetControlsForRun(false);
}

void CreationRunLoop::Turn() {
    const bool going = started_ ? run_->Step() : run_->Start();
    started_ = true;
    if (going) {
        progress_.Show(*run_);
        if (AfterFrame) AfterFrame(*run_);
    }
    if (!run_->Running()) loop_->quit();
}

void CreationRunLoop::Cancel() {
    if (!run_) return;
    run_->Cancel();
    loop_->quit();
}

void CreationRunLoop::SetControlsForRun(bool running) {
    form_.cmdBack->setEnabled(!running && form_.CurrentPage() > 0);
    form_.cmdNext->setEnabled(!running && form_.CurrentPage() < frmStillweave::PageCount - 1);
    form_.cmdCreate->setEnabled(!running);
    form_.cmdStopCreate->setEnabled(running);
}

}  // namespace sw
