#include "QtTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace sw::test {
namespace {

// One application object for the whole test program, on the offscreen
// platform unless the caller chose another.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty()
                                       ? QByteArray("offscreen")
                                       : qgetenv("QT_QPA_PLATFORM"));
        static int argc = 1;
        static char name[] = "app_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

void RecordingMessageBoxes::Show(QWidget*, const std::string& title, const std::string& text,
                                 ui::MessageIcon icon) {
    shown.push_back({title, text, icon, QApplication::focusWidget()});
}

bool RecordingMessageBoxes::Ask(QWidget*, const std::string&, const std::string& text) {
    questions.push_back(text);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

MessageBoxScope::MessageBoxScope()
    : recorder_(std::make_shared<RecordingMessageBoxes>()),
      previous_(ui::SetMessageBoxBackend(recorder_)) {}

MessageBoxScope::~MessageBoxScope() { ui::SetMessageBoxBackend(previous_); }

void ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window, 2000);
}

}  // namespace sw::test
