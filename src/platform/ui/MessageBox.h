#pragma once

#include <QMessageBox>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace sw::ui {

enum class MessageIcon { Information, Exclamation };

// Every message box goes through this backend so tests can read and answer
// them; the default shows a modal Qt box with one OK button.
class MessageBoxBackend {
public:
    virtual ~MessageBoxBackend() = default;
    virtual void Show(QWidget* owner, const std::string& title, const std::string& text,
                      MessageIcon icon) = 0;
    // A question with Yes and No; true for Yes. A backend that does not
    // answer questions says No, which leaves everything as it is.
    virtual bool Ask(QWidget* owner, const std::string& title, const std::string& text);
    // A box with OK and a check box that starts as `checked`; returns the
    // check box's state when the box closes. A backend without check boxes
    // shows the box and leaves the state as it was.
    virtual bool ShowWithCheckBox(QWidget* owner, const std::string& title, const std::string& text,
                                  MessageIcon icon, const std::string& checkText, bool checked);
};

// The Qt boxes the default backend shows: the text is plain text, never
// markup, whatever file names it quotes.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, const std::string& title,
                                            const std::string& text, MessageIcon icon);
// Yes and No, No the default.
std::unique_ptr<QMessageBox> MakeQuestionBox(QWidget* owner, const std::string& title,
                                             const std::string& text);

// Installs a backend; nullptr restores the Qt one. Returns the previous backend.
std::shared_ptr<MessageBoxBackend> SetMessageBoxBackend(std::shared_ptr<MessageBoxBackend> backend);

// The application's title, shown on every message box.
inline constexpr const char* kAppTitle = "Stillweave";

// A modal box with the text, the icon and OK, titled with the application's title.
void MsgBox(QWidget* owner, const std::string& text, MessageIcon icon);

// A modal box with the text, the icon, OK and a check box labelled
// `checkText`; the check box's state when it closes.
bool MsgBoxWithCheckBox(QWidget* owner, const std::string& text, MessageIcon icon,
                        const std::string& checkText, bool checked);

// A modal question box with Yes and No (No the default); true for Yes.
bool AskYesNo(QWidget* owner, const std::string& text);

// How many boxes and questions have been shown so far: a handler that
// showed one took the mouse and keyboard away from what the user was doing.
int BoxesShown();

}  // namespace sw::ui
