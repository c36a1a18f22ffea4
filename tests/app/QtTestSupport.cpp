/*
 * Lets the wizard's tests run without a person by replacing what would need one: the desktop, the
 * message boxes and the dialogs. A scope object installs its double as the backend and puts the
 * earlier one back when it dies, so nested scopes must end in reverse order. The scripted dialogs
 * note what they were shown, then take the front answer of a queue. The desktop recorder instead
 * stays installed for the whole run, and FreshDesktop() empties it between tests.
 */
#include "QtTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "TestFiles.h"

namespace sw::test {
namespace {

// Built at the first call and then shared: the installed backend and FreshDesktop() must reach the
// same object.
const std::shared_ptr<RecordingDesktop>& TheDesktop() {
    static const auto desktop = std::make_shared<RecordingDesktop>();
    return desktop;
}

// Counts itself in and out through a reference, so the counter must outlive the block.
class RecordedBlock : public desktop::SleepBlock {
public:
    explicit RecordedBlock(int& held) : held_(held) { ++held_; }
    ~RecordedBlock() override { --held_; }

private:
    int& held_;
};

// One application object for the whole test program, on the offscreen
// platform unless the caller chose another.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // No test may read or write the user's own remembered settings.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config_.path().string()));
        // Both variables must be set before the QApplication below is built, because Qt picks its
        // platform in that constructor.
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty()
                                       ? QByteArray("offscreen")
                                       : qgetenv("QT_QPA_PLATFORM"));
        // QApplication keeps references to argc and argv, so they are static to outlive this call.
        static int argc = 1;
        static char name[] = "app_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        desktop::SetBackend(TheDesktop());
    }
    void TearDown() override { app_.reset(); }

private:
    TempFolder config_;
    std::unique_ptr<QApplication> app_;
};

// Registered during static initialization, before the tests run. GoogleTest owns the environment
// and deletes it.
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

std::unique_ptr<desktop::SleepBlock> RecordingDesktop::KeepAwake(const std::string&) {
    ++awakeBlocksTaken;
    return std::make_unique<RecordedBlock>(awakeBlocksHeld);
}

std::optional<frames::Size> ScriptedFramingDialogs::AskFrameSize(QWidget*, frames::Size shown) {
    // Noted before the queue is looked at, so a cancelled dialog counts too. A queued nullopt is
    // also a Cancel: {nullopt, size} cancels first and answers the second time.
    sizesShown.push_back(shown);
    if (sizes.empty()) return std::nullopt;
    const auto answer = sizes.front();
    sizes.pop_front();
    return answer;
}

std::optional<frames::Timing> ScriptedFramingDialogs::AskTiming(QWidget*, const frames::Timing& shown) {
    timingsShown.push_back(shown);
    if (timings.empty()) return std::nullopt;
    const auto answer = timings.front();
    timings.pop_front();
    return answer;
}

// scripted_ must stay declared before previous_, whose initializer already hands it over.
FramingDialogScope::FramingDialogScope()
    : scripted_(std::make_shared<ScriptedFramingDialogs>()),
      previous_(SetFramingDialogBackend(scripted_)) {}

FramingDialogScope::~FramingDialogScope() { SetFramingDialogBackend(previous_); }

std::optional<stamp::Settings> ScriptedStampDialogs::AskStamps(QWidget*, const stamp::Settings& shownNow) {
    shown.push_back(shownNow);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

StampDialogScope::StampDialogScope()
    : scripted_(std::make_shared<ScriptedStampDialogs>()), previous_(SetStampDialogBackend(scripted_)) {}

StampDialogScope::~StampDialogScope() { SetStampDialogBackend(previous_); }

RecordingDesktop& FreshDesktop() {
    RecordingDesktop& desktop = *TheDesktop();
    // Assigns into the shared object instead of making a new one, so the installed backend stays
    // valid. Release sleep blocks first: one held across this call would later take the zeroed
    // count to -1.
    desktop = RecordingDesktop();
    return desktop;
}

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

bool RecordingMessageBoxes::ShowWithCheckBox(QWidget* owner, const std::string& title,
                                             const std::string& text, ui::MessageIcon icon,
                                             const std::string& checkText, bool checked) {
    Show(owner, title, text, icon);
    // Only boxes with a check box add a label here, so indexes in checkBoxes and shown need not
    // match.
    checkBoxes.push_back(checkText);
    if (ticks.empty()) return checked;
    const bool ticked = ticks.front();
    ticks.erase(ticks.begin());
    return ticked;
}

MessageBoxScope::MessageBoxScope()
    : recorder_(std::make_shared<RecordingMessageBoxes>()),
      previous_(ui::SetMessageBoxBackend(recorder_)) {}

MessageBoxScope::~MessageBoxScope() { ui::SetMessageBoxBackend(previous_); }

void ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // A window that never becomes active gets no focus: every test that
    // presses keys or counts lost-focus events would then test nothing.
    if (!QTest::qWaitForWindowActive(window, 2000)) {
        ADD_FAILURE() << "the window never became active";
    }
}

}  // namespace sw::test
