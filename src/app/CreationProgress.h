#pragma once

#include <optional>
#include <string>

namespace sw {

class CreationRun;
class frmStillweave;

// The creation run's progress on page 3: "Frame n of N", a bar, the time left
// once it can be estimated, and a Cancel button; before the frames, while the
// optimal palette is worked out, "Analysing colours". Hidden when no run goes
// on.
class CreationProgress {
public:
    explicit CreationProgress(frmStillweave& form);

    void Begin(int32_t frameTotal);
    // "Analysing colours" while the optimal palette is worked out, with the
    // bar counting the frames looked at.
    void ShowAnalysis(int32_t done, int32_t total);
    void Show(const CreationRun& run);
    void End();

    // "About 5 s left", "About 2 min 5 s left"; "Estimating the time left"
    // before there is an estimate.
    static std::string TimeLeftText(std::optional<double> seconds);

private:
    void SetVisible(bool visible);

    frmStillweave& form_;
};

}  // namespace sw
