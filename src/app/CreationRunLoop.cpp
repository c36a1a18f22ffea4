/*
 * Carries out two kinds of long work on the window's own thread while its events are still
 * handled. Run spins a nested event loop in which a timer calls Turn for one step at a time;
 * AnalyseColours handles events from inside the palette callback instead. Cancel reaches whichever
 * is active through run_ or analysing_.
 */
#include "app/CreationRunLoop.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "app/frmStillweave.h"
#include "quantise/OptimalPalette.h"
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

    // The loop is local and the run belongs to the caller, so neither pointer may be kept past
    // this call.
    loop_ = nullptr;
    run_ = nullptr;
    progress_.End();
    QApplication::restoreOverrideCursor();
    SetControlsForRun(false);
}

std::vector<gdi::RGBQUAD> CreationRunLoop::AnalyseColours(FrameSequencer& frames,
                                                           int colours) {
    analysing_ = true;
    cancelled_ = false;
    SetControlsForRun(true);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The window's state comes back however the analysis ends, errors included.
    struct Restore {
        CreationRunLoop& loop;
        ~Restore() {
            loop.analysing_ = false;
            loop.progress_.End();
            QApplication::restoreOverrideCursor();
            loop.SetControlsForRun(false);
        }
    } restore{*this};
    // Each frame takes a few milliseconds: the window's events are handled
    // between two, so it repaints and Cancel is heard.
    std::vector<gdi::RGBQUAD> palette =
        quantise::OptimalPalette(frames, colours, [this](int32_t done, int32_t total) {
            progress_.ShowAnalysis(done, total);
            if (AfterAnalysisStep) AfterAnalysisStep(done, total);
            QApplication::processEvents();
            return !cancelled_;
        });
    // Cancel may come during the last callback, when the palette is already complete; it is
    // dropped all the same, so cancelled means empty.
    if (cancelled_) palette.clear();
    return palette;
}

void CreationRunLoop::Turn() {
    const bool going = started_ ? run_->Step() : run_->Start();
    started_ = true;
    if (going) {
        progress_.Show(*run_);
        if (AfterFrame) AfterFrame(*run_);
    }
    // Asked afresh rather than taken from the step's result, since AfterFrame may have cancelled
    // the run.
    if (!run_->Running()) loop_->quit();
}

// An analysis only gets its flag raised, which the callback reports once events are handled; a run
// is cancelled at once and the nested loop ended, so that Run reaches its clean-up.
void CreationRunLoop::Cancel() {
    if (analysing_) cancelled_ = true;
    if (!run_) return;
    run_->Cancel();
    loop_->quit();
}

void CreationRunLoop::SetControlsForRun(bool running) {
    // When a run ends, Back stays disabled on page 0 and Next on page PageCount - 1.
    form_.cmdBack->setEnabled(!running && form_.CurrentPage() > 0);
    form_.cmdNext->setEnabled(!running && form_.CurrentPage() < frmStillweave::PageCount - 1);
    form_.cmdCreate->setEnabled(!running);
    form_.cmdStopCreate->setEnabled(running);
}

}  // namespace sw
