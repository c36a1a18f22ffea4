/*
 * Shows message boxes and yes/no questions through one replaceable backend. MsgBox,
 * MsgBoxWithCheckBox and AskYesNo each take a counted copy of the current backend, raise the count
 * of boxes, then call the backend with the application's title. The default backend builds a Qt
 * box with the Make functions and waits in exec until it is closed. The backend and the count are
 * shared by the whole process.
 */
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QMessageBox>

namespace sw::ui {
namespace {

class QtMessageBoxBackend : public MessageBoxBackend {
public:
    void Show(QWidget* owner, const std::string& title, const std::string& text,
              MessageIcon icon) override {
        MakeMessageBox(owner, title, text, icon)->exec();
    }
    bool Ask(QWidget* owner, const std::string& title, const std::string& text) override {
        // Only the Yes button gives true; No and a box dismissed with Escape both give false.
        return MakeQuestionBox(owner, title, text)->exec() == QMessageBox::Yes;
    }
    bool ShowWithCheckBox(QWidget* owner, const std::string& title, const std::string& text,
                          MessageIcon icon, const std::string& checkText, bool checked) override {
        const auto box = MakeMessageBox(owner, title, text, icon);
        auto* check = new QCheckBox(QString::fromStdString(checkText));  // the box owns it
        check->setChecked(checked);
        box->setCheckBox(check);
        box->exec();
        // The box is still alive here, so its check box can be read; the state counts however the
        // box was closed.
        return check->isChecked();
    }
};

// The default backend is made on the first call. The reference lets SetMessageBoxBackend replace
// the stored pointer in place.
std::shared_ptr<MessageBoxBackend>& Current() {
    static std::shared_ptr<MessageBoxBackend> backend = std::make_shared<QtMessageBoxBackend>();
    return backend;
}

int boxesShown = 0;

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, const std::string& title,
                                            const std::string& text, MessageIcon icon) {
    // An icon other than Information shows as a warning.
    auto box = std::make_unique<QMessageBox>(
        icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Warning,
        QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);  // a file named <b>clip.avi shows as named
    return box;
}

std::unique_ptr<QMessageBox> MakeQuestionBox(QWidget* owner, const std::string& title,
                                             const std::string& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QString::fromStdString(title),
                                             QString::fromStdString(text),
                                             QMessageBox::Yes | QMessageBox::No, owner);
    // Pressing Enter straight away answers No.
    box->setDefaultButton(QMessageBox::No);
    box->setTextFormat(Qt::PlainText);
    return box;
}

bool MessageBoxBackend::Ask(QWidget*, const std::string&, const std::string&) {
    return false;
}

bool MessageBoxBackend::ShowWithCheckBox(QWidget* owner, const std::string& title,
                                         const std::string& text, MessageIcon icon,
                                         const std::string&, bool checked) {
    // The check box's label is dropped here, and the caller gets its own starting state back.
    Show(owner, title, text, icon);
    return checked;
}

std::shared_ptr<MessageBoxBackend> SetMessageBoxBackend(std::shared_ptr<MessageBoxBackend> backend) {
    // This must be a copy: a reference would show the new backend after the assignment below.
    auto previous = Current();
    Current() = backend ? std::move(backend) : std::make_shared<QtMessageBoxBackend>();
    return previous;
}

void MsgBox(QWidget* owner, const std::string& text, MessageIcon icon) {
    auto backend = Current();  // hold it: a backend may replace itself while showing
    // Raised before the box opens, so code that runs while it is open already sees the new count.
    ++boxesShown;
    backend->Show(owner, kAppTitle, text, icon);
}

bool MsgBoxWithCheckBox(QWidget* owner, const std::string& text, MessageIcon icon,
                        const std::string& checkText, bool checked) {
    auto backend = Current();
    ++boxesShown;
    return backend->ShowWithCheckBox(owner, kAppTitle, text, icon, checkText, checked);
}

bool AskYesNo(QWidget* owner, const std::string& text) {
    auto backend = Current();
    ++boxesShown;
    return backend->Ask(owner, kAppTitle, text);
}

int BoxesShown() { return boxesShown; }

}  // namespace sw::ui
