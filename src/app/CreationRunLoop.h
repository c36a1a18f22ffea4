#pragma once

#include <functional>
#include <vector>

#include "app/CreationProgress.h"
#include "platform/gdi/Types.h"

class QEventLoop;

namespace sw {

class CreationRun;
class FrameSequencer;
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
    // Works out the optimal palette of `colours` colours from the frames
    // (the command line's analysis), before a run: "Analysing colours" shows,
    // the window stays live between two frames and Cancel stops it. Empty
    // when cancelled (Cancelled says so) or when there are no frames. A frame
    // that cannot be read raises its error.
    std::vector<gdi::RGBQUAD> AnalyseColours(FrameSequencer& frames, int colours);
    bool Cancelled() const { return cancelled_; }

    bool Running() const { return run_ != nullptr || analysing_; }
    // Stops the run (or the analysis) between two frames; the new file is
    // discarded.
    void Cancel();

    // Called after each frame is written, between two turns (tests watch the
    // window and press its buttons through it).
    std::function<void(const CreationRun&)> AfterFrame;
    // Called after each frame the analysis looks at, likewise.
    std::function<void(int32_t done, int32_t total)> AfterAnalysisStep;

private:
    void Turn();
    void SetControlsForRun(bool running);

    frmStillweave& form_;
    CreationProgress progress_;
    CreationRun* run_ = nullptr;
    QEventLoop* loop_ = nullptr;
    bool started_ = false;
    bool analysing_ = false;
    bool cancelled_ = false;
};

}  // namespace sw
