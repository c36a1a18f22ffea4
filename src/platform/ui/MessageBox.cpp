#include "platform/ui/MessageBox.h"

#include <QMessageBox>

namespace sw::ui {
namespace {

class QtMessageBoxBackend : public MessageBoxBackend {
public:
    void Show(QWidget* owner, const std::string& title, const std::string& text,
              MessageIcon icon) override {
        QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information
                                                         : QMessageBox::Warning,
                        QString::fromStdString(title), QString::fromStdString(text),
                        QMessageBox::Ok, owner);
        box.exec();
    }
    bool Ask(QWidget* owner, const std::string& title, const std::string& text) override {
        return QMessageBox::question(owner, QString::fromStdString(title),
                                     QString::fromStdString(text),
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }
};

std::shared_ptr<MessageBoxBackend>& Current() {
    static std::shared_ptr<MessageBoxBackend> backend = std::make_shared<QtMessageBoxBackend>();
    return backend;
}

int boxesShown = 0;

}  // namespace

bool MessageBoxBackend::Ask(QWidget*, const std::string&, const std::string&) {
    return false;
}

std::shared_ptr<MessageBoxBackend> SetMessageBoxBackend(std::shared_ptr<MessageBoxBackend> backend) {
    auto previous = Current();
    Current() = backend ? std::move(backend) : std::make_shared<QtMessageBoxBackend>();
    return previous;
}

void MsgBox(QWidget* owner, const std::string& text, MessageIcon icon) {
    auto backend = Current();  // hold it: a backend may replace itself while showing
    ++boxesShown;
    backend->Show(owner, kAppTitle, text, icon);
}

bool AskYesNo(QWidget* owner, const std::string& text) {
    auto backend = Current();
    ++boxesShown;
    return backend->Ask(owner, kAppTitle, text);
}

int BoxesShown() { return boxesShown; }

}  // namespace sw::ui
