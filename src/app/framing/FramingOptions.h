#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frames/FrameShape.h"
#include "frames/PictureOrder.h"
#include "frames/SheetGrid.h"
#include "deflicker/Settings.h"
#include "frames/Timing.h"
#include "stamp/Settings.h"

class QWidget;

namespace sw {

class FrameSequencer;
class frmStillweave;

// The wizard's choices about the frames beyond the source itself: their size
// and fit and a directory's order (page 2), a strip's margin and spacing
// (page 2), and the timing beyond the frame duration (page 0, Timing...).
// They become the very values the command line builds from its options, and
// the run's sequencer takes them the same way. Every default leaves the
// frames, the order and the timing as they always were.
class FramingOptions {
public:
    // The frame size list, in its order.
    enum SizeChoice { kFirstPicture = 0, k1280x720, k1920x1080, k3840x2160, kCustom };
    // The fit list, in its order.
    enum FitChoice { kLetterbox = 0, kFillAndCrop, kStretch };
    // The order list, in its order.
    enum OrderChoice { kByName = 0, kByDateTaken, kByFileDate };

    explicit FramingOptions(frmStillweave& form);
    void FillLists();

    // Custom... asks for a size (FramingDialogs); Cancel goes back to the
    // size chosen before.
    void cboFrameSize_Click();
    // A custom size without asking (restored settings).
    void UseCustomSize(frames::Size size);
    const std::optional<frames::Size>& CustomSize() const { return customSize_; }
    frames::FrameShape Shape() const;

    frames::PictureOrder Order() const;
    bool Reverse() const;
    // Each picture's brightness evened out against its neighbours', as the
    // command line's --deflicker (a directory's pictures only).
    bool Deflicker() const;
    // The deflicker a directory's run is made with; none when not ticked.
    std::optional<deflicker::Settings> DeflickerSettings() const;

    // Stamp... asks for the text stamp and the watermark (StampDialog);
    // Cancel keeps what was chosen.
    void cmdStamp_Click();
    // The stamps of a directory's frames, as the command line's --stamp and
    // --watermark options; nothing stamped by default.
    const stamp::Settings& Stamps() const { return stamps_; }
    void SetStamps(const stamp::Settings& stamps);

    void cmdTiming_Click();
    const frames::Timing& Timing() const { return timing_; }
    void SetTiming(const frames::Timing& timing);

    // The strip's margin and spacing as typed; nothing when not a whole
    // number of pixels, 0 or more.
    std::optional<int32_t> Margin() const;
    std::optional<int32_t> Spacing() const;
    // The strip's layout for `cellsX` by `cellsY` cells, with the margin and
    // spacing typed (0 where they are not numbers).
    frames::SheetLayout SheetLayout(int32_t cellsX, int32_t cellsY) const;
    // Page 2's check of the margin and spacing, and that the cells fit the
    // strip with them; the strip and the counts are already checked.
    bool ValidateSheet(std::string& message, QWidget*& focusControl) const;

    // A directory's pictures (full paths) in the order chosen, ordered on a
    // worker while the window repaints and takes no input (the capture times
    // are read from every file); nothing for the order by name, which the
    // sequencer keeps itself.
    std::optional<frames::OrderedPictures> OrderedPictures(const std::string& directory) const;
    // Says which pictures had no capture time to order by, before the run.
    void WarnOfUndated(const std::vector<std::string>& undated) const;
    // Gives the run's sequencer the size, fit, layout and timing.
    void ApplyTo(FrameSequencer& sequencer, bool strip, double frameMs) const;
    // The same choices as stillweave-cli's options (the preview's writer).
    // Order and timing are left out: the preview names its pictures itself.
    QStringList ShapeArguments() const;
    QStringList SheetArguments() const;
    QStringList StampArguments() const;
    QStringList DeflickerArguments() const;

    // The movie's pictures and frames from the source's `pictures`.
    frames::FramePlan Plan(int64_t pictures, double frameMs) const;
    // Page 0's "Movie length: 12.0 s (300 frames)", following the source, the
    // frame duration and the timing; empty while no source is chosen.
    void ShowMovieLength();
    // The summary's words for what differs from the defaults, each a line;
    // none with every default.
    std::vector<std::string> SummaryLines() const;

private:
    void RelabelCustom();

    frmStillweave& form_;
    std::optional<frames::Size> customSize_;
    int sizeBefore_ = kFirstPicture;  // where Cancel in the custom size dialog goes back to
    bool asking_ = false;
    frames::Timing timing_;
    stamp::Settings stamps_;
};

// "Movie length: 12.0 s (300 frames)" for the frames at `seconds`.
std::string MovieLengthText(double seconds, int64_t frames);

}  // namespace sw
