/*
 * Drives one group of controls on the form: two captions, the bar and the stop button. Begin and
 * ShowAnalysis each set up the whole group and make it visible, while Show only refreshes the
 * figures, so one of those two has to come first; End hides the group again. No progress is stored
 * here, as each call is given its figures or reads them from the run.
 */
#include "app/CreationProgress.h"

#include <cmath>

#include "app/frmStillweave.h"
#include "app/i18n/Translations.h"
#include "run/CreationRun.h"

namespace sw {
namespace {

std::string FrameText(int32_t done, int32_t total) {
    return TrQ("Frame %1 of %2").arg(done).arg(total).toStdString();
}

}  // namespace

CreationProgress::CreationProgress(frmStillweave& form) : form_(form) {
    SetVisible(false);
}

void CreationProgress::SetVisible(bool visible) {
    form_.lblProgress->setVisible(visible);
    form_.lblTimeLeft->setVisible(visible);
    form_.prgCreate->setVisible(visible);
    form_.cmdStopCreate->setVisible(visible);
}

void CreationProgress::Begin(int32_t frameTotal) {
    form_.lblProgress->SetCaption(FrameText(0, frameTotal));
    form_.lblTimeLeft->SetCaption(TimeLeftText(std::nullopt));
    // At least 1, because a Qt progress bar with the range 0 to 0 turns into a busy indicator.
    form_.prgCreate->setRange(0, std::max(frameTotal, 1));
    form_.prgCreate->setValue(0);
    form_.cmdStopCreate->setEnabled(true);
    SetVisible(true);
}

void CreationProgress::ShowAnalysis(int32_t done, int32_t total) {
    form_.lblProgress->SetCaption(Tr("Analysing colours"));
    form_.lblTimeLeft->SetCaption("");
    form_.prgCreate->setRange(0, std::max(total, 1));
    form_.prgCreate->setValue(done);
    form_.cmdStopCreate->setEnabled(true);
    SetVisible(true);
}

void CreationProgress::Show(const CreationRun& run) {
    form_.lblProgress->SetCaption(FrameText(run.FramesDone(), run.FrameTotal()));
    form_.lblTimeLeft->SetCaption(TimeLeftText(run.SecondsLeft()));
    form_.prgCreate->setRange(0, std::max(run.FrameTotal(), 1));
    form_.prgCreate->setValue(run.FramesDone());
}

void CreationProgress::End() {
    SetVisible(false);
}

std::string CreationProgress::TimeLeftText(std::optional<double> seconds) {
    if (!seconds) return Tr("Estimating the time left");
    // Rounds up, so 0.3 shows as 1 s rather than 0, and 59.2 becomes 60, which reads "About 1 min
    // 0 s left".
    const long whole = std::lround(std::ceil(*seconds));
    if (whole < 60) return TrQ("About %1 s left").arg(whole).toStdString();
    return TrQ("About %1 min %2 s left").arg(whole / 60).arg(whole % 60).toStdString();
}

}  // namespace sw
