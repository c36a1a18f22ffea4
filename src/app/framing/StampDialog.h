#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "stamp/Settings.h"

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace sw {

// Stamp... on page 2: the text stamp and the watermark drawn over a
// directory's frames, the command line's --stamp and --watermark options.
// It goes through a replaceable backend, so tests answer it; the default
// shows the modal Qt dialog.
class StampDialogBackend {
public:
    virtual ~StampDialogBackend() = default;
    // The stamps chosen, starting from `shown`; nothing on Cancel.
    virtual std::optional<stamp::Settings> AskStamps(QWidget* owner, const stamp::Settings& shown) = 0;
};

// Installs a backend; nullptr restores the Qt one. Returns the previous one.
std::shared_ptr<StampDialogBackend> SetStampDialogBackend(std::shared_ptr<StampDialogBackend> backend);
StampDialogBackend& StampDialogs();

// The Qt dialog: a "Text stamp" group and a "Watermark" group, each on or
// off. OK refuses a time format, a text or a watermark file that cannot be
// used, saying what to change (a message box).
class StampDialog : public QDialog {
public:
    StampDialog(QWidget* owner, const stamp::Settings& shown);
    stamp::Settings Chosen() const;

    void accept() override;

private:
    void BuildTextGroup(const stamp::TextStamp& shown);
    void BuildWatermarkGroup(const stamp::Watermark& shown);
    void PickWatermark();
    void FollowWhat();

    QGroupBox* textGroup_;
    QComboBox* what_;
    QLineEdit* text_;
    QComboBox* format_;
    QComboBox* textCorner_;
    QDoubleSpinBox* size_;
    QGroupBox* markGroup_;
    QLineEdit* markFile_;
    QSpinBox* opacity_;
    QComboBox* markCorner_;
};

}  // namespace sw
