#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "frames/FrameShape.h"
#include "frames/Timing.h"

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;
class QWidget;

namespace sw {

// The wizard's two small dialogs about the frames: a custom frame size
// (Custom... on page 2) and the timing beyond the frame duration (Timing...
// on page 0). They go through a replaceable backend, so tests answer them;
// the default shows modal Qt dialogs.
class FramingDialogBackend {
public:
    virtual ~FramingDialogBackend() = default;
    // The size chosen, starting from `shown`; nothing on Cancel.
    virtual std::optional<frames::Size> AskFrameSize(QWidget* owner, frames::Size shown) = 0;
    // The timing chosen, starting from `shown` (its length is kept as it
    // is); nothing on Cancel.
    virtual std::optional<frames::Timing> AskTiming(QWidget* owner, const frames::Timing& shown) = 0;
};

// Installs a backend; nullptr restores the Qt one. Returns the previous one.
std::shared_ptr<FramingDialogBackend> SetFramingDialogBackend(
    std::shared_ptr<FramingDialogBackend> backend);
FramingDialogBackend& FramingDialogs();

// The Qt dialogs the default backend shows (the screenshots show them too).
// Accepted, they hand back what they show.
class FrameSizeDialog : public QDialog {
public:
    FrameSizeDialog(QWidget* owner, frames::Size shown);
    frames::Size Chosen() const;

private:
    QSpinBox* width_;
    QSpinBox* height_;
};

class TimingDialog : public QDialog {
public:
    TimingDialog(QWidget* owner, const frames::Timing& shown);
    frames::Timing Chosen() const;

private:
    QDoubleSpinBox* holdFirst_;
    QDoubleSpinBox* holdLast_;
    QSpinBox* every_;
    QSpinBox* repeat_;
    QCheckBox* bounce_;
    std::optional<int64_t> length_;
};

}  // namespace sw
