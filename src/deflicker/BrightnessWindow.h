#pragma once

// The gain that evens out each picture's brightness against its
// neighbours': the mean luminance of a window of pictures centred on it
// (shorter at the ends of the movie) over its own. Pictures are noted in
// order; a picture's gain is known once the half window after it is noted,
// or the last picture is.

#include <cstdint>
#include <deque>
#include <optional>

namespace sw::deflicker {

// Pictures in the window: the picture and as many on each side.
constexpr int32_t kDefaultWindow = 15;

class BrightnessWindow {
  public:
    // `window` pictures (an even count takes one more); 1 evens nothing.
    explicit BrightnessWindow(int32_t window);

    // How many pictures before the first one given count: a run that starts
    // midway notes them first (NoteBefore), so its first gains are the same.
    int32_t HalfWindow() const { return half_; }
    void NoteBefore(std::optional<double> luminance);

    // The next picture's luminance (nothing for one that gave no picture:
    // it counts in no window and its gain is 1).
    void Note(std::optional<double> luminance);
    // Whether the oldest picture noted and not yet given has its gain.
    bool GainKnown() const { return waiting_.size() > size_t(half_); }
    // Its gain, moving on to the next. Once no more pictures come, every
    // waiting one's gain is taken with the neighbours there are.
    double TakeGain();
    bool Waiting() const { return !waiting_.empty(); }

  private:
    const int32_t half_;
    std::deque<std::optional<double>> before_;   // at most half_ given pictures' luminances
    std::deque<std::optional<double>> waiting_;  // noted, gains not yet given
};

}  // namespace sw::deflicker
