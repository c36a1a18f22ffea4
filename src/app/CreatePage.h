#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sequencer/FrameSequencer.h"

class QWidget;

namespace sw {

class cBmp;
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
    void cmdCreate_Click();

private:
    bool ValidateStrip(std::string& message, QWidget*& focusControl);

    frmStillweave& form_;
    std::optional<FrameSequencer> sequencer_;
};

}  // namespace sw
