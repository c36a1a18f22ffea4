#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CreationRunLoop.h"
#include "platform/ui/MessageBox.h"
#include "sequencer/FrameSequencer.h"

class QWidget;

namespace sw {

class cBmp;
class CreationRun;
class frmStillweave;

// The check that closes page 2, the summary on page 3, the frame sequencing
// and the creation run behind Create.
class CreatePage {
public:
    explicit CreatePage(frmStillweave& form);

    bool ValidateSourceImages(std::string& message, QWidget*& focusControl);
    void BuildSummary();
    // Frame n from 1, in order; 1 starts the sequence again. Null at the end.
    std::unique_ptr<cBmp> GetFrame(int32_t n);
    // The creation run: frame by frame from the event loop, with progress and
    // Cancel; a second press while it goes on does nothing.
    void cmdCreate_Click();
    // Whether the window may close: not in the middle of a run, unless the
    // user agrees to stop it (the window then closes once it has stopped).
    bool QueryUnload();

    CreationRunLoop& RunLoop() { return runLoop_; }
    // A run that ends while the window is not active says so in a desktop
    // notification when it took at least this long (5 s unless changed).
    void SetNotifyAfter(int64_t milliseconds) { notifyAfterMs_ = milliseconds; }

    // Every file of the movie: its pictures (a directory's listed now), the
    // strip, the palette file and the movie itself. Nothing the wizard saves
    // may overwrite one of them.
    std::vector<std::string> MovieFiles();

private:
    bool ValidateStrip(std::string& message, QWidget*& focusControl);
    void WarnOfPadding();
    std::vector<std::string> MovieLines();
    void StartSequence();
    // The file among the run's inputs that the output would overwrite.
    std::optional<std::string> InputAtOutput();
    // With the optimal palette: works it out from the frames and gives it to
    // the writer. False when the analysis was cancelled or failed (`failure`
    // then says why); the run must not start.
    bool AnalyseColours(std::string& failure);
    // What the run's end says, in its box and in a notification.
    struct Outcome {
        std::string text;
        ui::MessageIcon icon;
    };
    Outcome OutcomeOf(const CreationRun& run) const;
    std::string LeftOutLines() const;
    Outcome FailureOutcome(const std::string& failure) const;
    // Whether the output is an AVI, which the messages name as such.
    bool AviOutput() const;

    frmStillweave& form_;
    std::optional<FrameSequencer> sequencer_;
    // Ordered by capture time: the pictures that have none.
    std::vector<std::string> undated_;
    CreationRunLoop runLoop_;
    bool closeAfterRun_ = false;
    int64_t notifyAfterMs_ = 5000;
};

}  // namespace sw
