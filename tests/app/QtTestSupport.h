#pragma once

#include <QWidget>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framing/FramingDialogs.h"
#include "app/framing/StampDialog.h"
#include "platform/desktop/Desktop.h"
#include "platform/ui/MessageBox.h"

namespace sw::test {

// One message box as the user saw it, with the control that had the focus
// when it appeared.
struct ShownMessage {
    std::string title;
    std::string text;
    ui::MessageIcon icon;
    QWidget* focusAtShow;
};

// Answers every message box with OK and every question from `answers` (No
// when none is left), and remembers them.
class RecordingMessageBoxes : public ui::MessageBoxBackend {
public:
    void Show(QWidget* owner, const std::string& title, const std::string& text,
              ui::MessageIcon icon) override;
    bool Ask(QWidget* owner, const std::string& title, const std::string& text) override;
    // Recorded as a box; the check box ends as `ticks` says (as it started
    // when none is left), and its label is kept.
    bool ShowWithCheckBox(QWidget* owner, const std::string& title, const std::string& text,
                          ui::MessageIcon icon, const std::string& checkText, bool checked) override;
    std::vector<ShownMessage> shown;
    std::vector<std::string> questions;
    std::vector<bool> answers;
    std::vector<std::string> checkBoxes;
    std::vector<bool> ticks;
};

// Installs a recorder for the life of the object.
class MessageBoxScope {
public:
    MessageBoxScope();
    ~MessageBoxScope();
    RecordingMessageBoxes& boxes() { return *recorder_; }

private:
    std::shared_ptr<RecordingMessageBoxes> recorder_;
    std::shared_ptr<ui::MessageBoxBackend> previous_;
};

// Records what the wizard asks of the desktop instead of asking it. Installed
// for the whole test program, so no test opens a file manager, a player or a
// notification, or talks to D-Bus.
class RecordingDesktop : public desktop::DesktopBackend {
public:
    void ShowInFolder(const std::string& file) override { shownInFolder.push_back(file); }
    void Open(const std::string& file) override { opened.push_back(file); }
    void Notify(const std::string& summary, const std::string& body) override {
        notifications.push_back({summary, body});
    }
    std::unique_ptr<desktop::SleepBlock> KeepAwake(const std::string& why) override;

    std::vector<std::string> shownInFolder, opened;
    std::vector<std::pair<std::string, std::string>> notifications;
    int awakeBlocksTaken = 0;
    int awakeBlocksHeld = 0;  // taken and not yet released
};
// The recorder of the test program, emptied.
RecordingDesktop& FreshDesktop();

// Answers the wizard's frame size and timing dialogs from queues (Cancel
// when a queue is empty) and counts what was asked, with what was shown.
class ScriptedFramingDialogs : public FramingDialogBackend {
public:
    std::optional<frames::Size> AskFrameSize(QWidget* owner, frames::Size shown) override;
    std::optional<frames::Timing> AskTiming(QWidget* owner, const frames::Timing& shown) override;
    std::deque<std::optional<frames::Size>> sizes;
    std::deque<std::optional<frames::Timing>> timings;
    std::vector<frames::Size> sizesShown;
    std::vector<frames::Timing> timingsShown;
};

// Installs scripted framing dialogs for the life of the object.
class FramingDialogScope {
public:
    FramingDialogScope();
    ~FramingDialogScope();
    ScriptedFramingDialogs& dialogs() { return *scripted_; }

private:
    std::shared_ptr<ScriptedFramingDialogs> scripted_;
    std::shared_ptr<FramingDialogBackend> previous_;
};

// Answers Stamp... from a queue (Cancel when it is empty) and keeps what
// each time showed.
class ScriptedStampDialogs : public StampDialogBackend {
public:
    std::optional<stamp::Settings> AskStamps(QWidget*, const stamp::Settings& shown) override;
    std::deque<std::optional<stamp::Settings>> answers;
    std::vector<stamp::Settings> shown;
};

// Installs the scripted Stamp... dialog for the life of the object.
class StampDialogScope {
public:
    StampDialogScope();
    ~StampDialogScope();
    ScriptedStampDialogs& dialogs() { return *scripted_; }

private:
    std::shared_ptr<ScriptedStampDialogs> scripted_;
    std::shared_ptr<StampDialogBackend> previous_;
};

// Shows a top-level widget and makes it the active window, so focus moves
// and lost-focus events happen as they do for a person.
void ShowActive(QWidget* window);

}  // namespace sw::test
