/*
 * Asks for a custom frame size or for timing values through a replaceable backend. FramingDialogs
 * returns the installed backend, which by default runs the two Qt dialogs modally; each dialog
 * fills its controls from the values shown and builds a new value from them when accepted.
 * Cancelling gives no value, so the caller can tell it from an accepted, unchanged one.
 */
#include "app/framing/FramingDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>
#include <cmath>

#include "app/i18n/Translations.h"
#include "frames/ShapeText.h"

namespace sw {
namespace {

class QtFramingDialogs : public FramingDialogBackend {
public:
    std::optional<frames::Size> AskFrameSize(QWidget* owner, frames::Size shown) override {
        FrameSizeDialog dialog(owner, shown);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        // Read while the dialog is still alive, as the controls belong to it and go when it leaves
        // scope.
        return dialog.Chosen();
    }
    std::optional<frames::Timing> AskTiming(QWidget* owner, const frames::Timing& shown) override {
        TimingDialog dialog(owner, shown);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Chosen();
    }
};

// Created at first use and returned by reference, so that SetFramingDialogBackend can replace the
// pointer itself.
std::shared_ptr<FramingDialogBackend>& Installed() {
    static std::shared_ptr<FramingDialogBackend> backend = std::make_shared<QtFramingDialogs>();
    return backend;
}

void AddButtons(QDialog& dialog, QFormLayout& form) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form.addRow(buttons);
}

QSpinBox* Whole(QWidget* parent, int low, int high, int value, const char* name) {
    auto* box = new QSpinBox(parent);
    // The range comes before the value: a new QSpinBox ends at 99 and would cut a width of 640
    // down to that.
    box->setRange(low, high);
    box->setValue(value);
    box->setAccessibleName(TrQ(name));
    return box;
}

// Seconds with two decimals; the lowest value (0) means no hold at all.
QDoubleSpinBox* Hold(QWidget* parent, const std::optional<int64_t>& ms, const char* name) {
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(0, 3600);
    box->setDecimals(2);
    box->setSingleStep(0.5);
    box->setSpecialValueText(TrQ("None"));
    // The box holds 0 to 3600 seconds in two decimals, so 1250 ms shows as 1.25, while 1234 ms
    // becomes 1.23 and reads back as 1230.
    box->setValue(ms ? double(*ms) / 1000.0 : 0.0);
    box->setAccessibleName(TrQ(name));
    return box;
}

std::optional<int64_t> HoldOf(const QDoubleSpinBox& box) {
    // Rounds instead of truncating, as a decimal such as 1.15 has no exact binary form. 0, shown
    // as "None", turns back into no hold.
    const auto ms = int64_t(std::llround(box.value() * 1000.0));
    return ms > 0 ? std::optional<int64_t>(ms) : std::nullopt;
}

}  // namespace

std::shared_ptr<FramingDialogBackend> SetFramingDialogBackend(
    std::shared_ptr<FramingDialogBackend> backend) {
    auto previous = Installed();
    // A null argument brings the Qt dialogs back, so the pointer FramingDialogs dereferences is
    // not emptied here. The previous backend was copied first and stays alive for the caller to
    // restore.
    Installed() = backend ? std::move(backend) : std::make_shared<QtFramingDialogs>();
    return previous;
}

FramingDialogBackend& FramingDialogs() { return *Installed(); }

FrameSizeDialog::FrameSizeDialog(QWidget* owner, frames::Size shown) : QDialog(owner) {
    setWindowTitle(TrQ("Custom frame size"));
    auto* form = new QFormLayout(this);
    // Sides below 1, such as those of a size not set yet, start at 1.
    width_ = Whole(this, 1, frames::kMaxFrameSide, std::max(shown.width, 1), TrLater("Frame width in pixels"));
    height_ = Whole(this, 1, frames::kMaxFrameSide, std::max(shown.height, 1), TrLater("Frame height in pixels"));
    form->addRow(TrQ("Width:"), width_);
    form->addRow(TrQ("Height:"), height_);
    AddButtons(*this, *form);
}

frames::Size FrameSizeDialog::Chosen() const { return {width_->value(), height_->value()}; }

TimingDialog::TimingDialog(QWidget* owner, const frames::Timing& shown) : QDialog(owner) {
    setWindowTitle(TrQ("Timing"));
    auto* form = new QFormLayout(this);
    holdFirst_ = Hold(this, shown.holdFirst, TrLater("How long the first picture stays, in seconds"));
    holdLast_ = Hold(this, shown.holdLast, TrLater("How long the last picture stays, in seconds"));
    every_ = Whole(this, 1, 100000, shown.every, TrLater("Use every Nth picture"));
    repeat_ = Whole(this, 1, 1000, shown.repeat, TrLater("Frames for each picture"));
    bounce_ = new QCheckBox(TrQ("&Bounce: forward, then back"), this);
    bounce_->setChecked(shown.bounce);
    form->addRow(TrQ("Hold the &first picture (s):"), holdFirst_);
    form->addRow(TrQ("Hold the &last picture (s):"), holdLast_);
    form->addRow(TrQ("Use &every Nth picture:"), every_);
    form->addRow(TrQ("Frames for each &picture:"), repeat_);
    form->addRow(bounce_);
    AddButtons(*this, *form);
    // No control shows the length; it is kept here so that Chosen can hand it back unchanged.
    length_ = shown.length;
}

frames::Timing TimingDialog::Chosen() const {
    frames::Timing timing;
    timing.holdFirst = HoldOf(*holdFirst_);
    timing.holdLast = HoldOf(*holdLast_);
    timing.every = every_->value();
    timing.repeat = repeat_->value();
    timing.bounce = bounce_->isChecked();
    timing.length = length_;
    return timing;
}

}  // namespace sw
