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
};

std::shared_ptr<MessageBoxBackend>& Current() {
    static std::shared_ptr<MessageBoxBackend> backend = std::make_shared<QtMessageBoxBackend>();
    return backend;
}

}  // namespace

std::shared_ptr<MessageBoxBackend> SetMessageBoxBackend(std::shared_ptr<MessageBoxBackend> backend) {
    auto previous = Current();
    Current() = backend ? std::move(backend) : std::make_shared<QtMessageBoxBackend>();
    return previous;
}

void MsgBox(QWidget* owner, const std::string& text, MessageIcon icon) {
    auto backend = Current();  // hold it: a backend may replace itself while showing
    backend->Show(owner, kAppTitle, text, icon);
}

}  // namespace sw::ui
