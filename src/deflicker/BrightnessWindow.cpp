/*
 * Slides a window over picture luminances using two queues: waiting_ starts with the picture whose
 * gain is next, and before_ keeps up to half_ pictures already passed. Note fills waiting_;
 * TakeGain averages over both queues, then moves the front picture into before_.
 */
#include "deflicker/BrightnessWindow.h"

#include <algorithm>

namespace sw::deflicker {
namespace {

constexpr double kBlack = 1e-6;

}  // namespace

// Integer halving: 15 gives 7 on each side, 4 gives 2 and so five pictures, and 1 or less gives 0.
BrightnessWindow::BrightnessWindow(int32_t window) : half_(std::max<int32_t>(0, window / 2)) {}

void BrightnessWindow::NoteBefore(std::optional<double> luminance) {
    before_.push_back(luminance);
    if (before_.size() > size_t(half_)) before_.pop_front();
}

void BrightnessWindow::Note(std::optional<double> luminance) {
    waiting_.push_back(luminance);
}

double BrightnessWindow::TakeGain() {
    // A picture must be waiting, since front on an empty queue is undefined.
    const std::optional<double> own = waiting_.front();
    double sum = 0;
    int32_t count = 0;
    // A black picture (a lens cap, a dropped frame) has no brightness to
    // match: it counts in no window.
    const auto add = [&](const std::optional<double>& luminance) {
        if (!luminance || *luminance <= kBlack) return;
        sum += *luminance;
        ++count;
    };
    std::for_each(before_.begin(), before_.end(), add);
    const size_t after = std::min(waiting_.size(), size_t(half_) + 1);
    std::for_each(waiting_.begin(), waiting_.begin() + std::ptrdiff_t(after), add);
    // Done after the sums, or the picture would count twice. With 0.2 before, 0.4 as its own and
    // 0.3 after, the mean is 0.3 and the gain 0.75.
    NoteBefore(own);
    waiting_.pop_front();
    if (!own || *own <= kBlack || count == 0) return 1;
    return sum / count / *own;
}

}  // namespace sw::deflicker
