#pragma once

#include <functional>

#include "app/CreationProgress.h"

class QEventLoop;

namespace sw {

class CreationRun;
class frmStillweave;

// Drives a creation run from the window's event loop, one frame per turn, so
// the window repaints and answers between frames while the writer and the
// drawing layer stay on this one thread. Meanwhile Back, Next and Create are
// disabled, the cursor says the program is busy and page 3 shows the progress
// with its Cancel button.
class CreationRunLoop {
public:
    explicit CreationRunLoop(frmStillweave& form);

    // Runs to the end while the event loop turns; returns when the run is over.
    void Run(CreationRun& run, int32_t frameTotal);
    bool Running() const { return run_ != nullptr; }
    // Stops the run between two frames; the new file is discarded.
    void Cancel();

    // Called after each frame is written, between two turns (tests watch the
    // window and press its buttons through it).
    std::function<void(const CreationRun&)> AfterFrame;

private:
    void Turn();
    void SetControlsForRun(bool running);

    frmStillweave& form_;
    CreationProgress progress_;
    CreationRun* run_ = nullptr;
    QEventLoop* loop_ = nullptr;
    bool started_ = false;
};

}  // namespace sw
