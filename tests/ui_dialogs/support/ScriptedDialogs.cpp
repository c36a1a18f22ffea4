/*
 * Plays the user's part in dialogs: print and page setup requests get answers queued beforehand,
 * and a folder dialog is acted out step by step against the controller it is given. Run takes the
 * next script and drives a window through it; the controller calls back into that window, so what
 * it does to OK and the selection is recorded and also steers the steps that follow.
 * ScriptedDialogs installs the backends when constructed and restores the former ones when
 * destroyed.
 */
#include "ScriptedDialogs.h"

namespace sw::ui {
namespace {

// The open dialog of a script: it keeps what the code behind it asked for.
class ScriptedFolderWindow : public FolderDialogWindow {
public:
    ScriptedFolderWindow(FolderDialogController& controller, FolderDialogTranscript& transcript,
                         const ItemIdList& start)
        : controller_(controller), transcript_(transcript), current_(start) {}

    void SetStatusText(const std::string& text) override { transcript_.statusTexts.push_back(text); }
    void EnableOk(bool enabled) override { transcript_.okEnabled = enabled; }
    void SetSelection(const ItemIdList& item) override {
        transcript_.selectionsByCode.push_back(item.path);
        selectedByCode_ = true;
        Select(item);
    }
    void TakeFocus() override { ++transcript_.focusRequests; }

    ItemIdPtr Play(const FolderScript& script) {
        controller_.Opened(*this);
        // Opened may already have selected an item; if not, the start item is reported here, so
        // the controller gets a Selected before the script begins.
        if (!selectedByCode_) controller_.Selected(*this, current_);
        for (const FolderAction& action : script) {
            switch (action.kind) {
                case FolderAction::Kind::Select: Select(action.item); break;
                case FolderAction::Kind::Type: typed_ = action.text; break;
                case FolderAction::Kind::Cancel: return nullptr;
                case FolderAction::Kind::PressOk:
                    if (!transcript_.okEnabled) {
                        ++transcript_.refusedOkPresses;
                        break;
                    }
                    // A Confirm that does not close leaves the dialog open, and the script goes on
                    // with its next action.
                    if (auto outcome = controller_.Confirm(*this, current_, typed_); outcome.close) {
                        return std::move(outcome.result);
                    }
                    break;
            }
        }
        return nullptr;
    }

private:
    // Selecting drops typed text: after Type, Select, OK, Confirm gets the item and no text, while
    // Select, Type, OK passes both.
    void Select(const ItemIdList& item) {
        current_ = item;
        typed_.reset();
        controller_.Selected(*this, current_);
    }

    FolderDialogController& controller_;
    FolderDialogTranscript& transcript_;
    ItemIdList current_;
    std::optional<std::string> typed_;
    bool selectedByCode_ = false;
};

}  // namespace

PrintDialogAnswer ScriptedPrintDialog::RunPrint(const PrintDialogRequest& request) {
    return print.Take(request);
}

PageSetupAnswer ScriptedPrintDialog::RunPageSetup(const PageSetupRequest& request) {
    return pageSetup.Take(request);
}

FolderAction FolderAction::Select(const std::string& path) { return SelectItem(*ItemForPath(path)); }

FolderAction FolderAction::SelectItem(ItemIdList item) {
    FolderAction action;
    action.kind = Kind::Select;
    action.item = std::move(item);
    return action;
}

FolderAction FolderAction::Type(std::string text) {
    FolderAction action;
    action.kind = Kind::Type;
    action.text = std::move(text);
    return action;
}

FolderAction FolderAction::Ok() {
    FolderAction action;
    action.kind = Kind::PressOk;
    return action;
}

FolderAction FolderAction::Cancel() { return FolderAction{}; }

ItemIdPtr ScriptedFolderDialog::Run(const FolderDialogRequest& request,
                                    FolderDialogController& controller) {
    FolderScript script;
    if (!scripts_.empty()) {
        // Off the queue before it is played, so a nested dialog takes the next script.
        script = std::move(scripts_.front());
        scripts_.pop_front();
    }
    transcripts_.push_back({});
    transcripts_.back().request = request;
    // The transcript is filled through an index: a listener may open a nested dialog.
    const std::size_t index = transcripts_.size() - 1;
    // A nested Run appends to transcripts_ and may move its elements, so the window writes to this
    // copy; until it is stored back, the kept entry holds only the request.
    FolderDialogTranscript transcript = transcripts_[index];
    ScriptedFolderWindow window(controller, transcript, request.root);
    ItemIdPtr chosen = window.Play(script);
    // An item outside the file system is still returned, but recorded as an empty path, just like
    // a cancel.
    transcript.result = chosen && chosen->fileSystem ? chosen->path : "";
    transcripts_[index] = std::move(transcript);
    return chosen;
}

// The scripted backends are declared before the previous ones, so they exist when these
// initialisers install them.
ScriptedDialogs::ScriptedDialogs()
    : previousFiles_(SetFileDialogBackend(files)),
      previousColors_(SetColorDialogBackend(colors)),
      previousFonts_(SetFontDialogBackend(fonts)),
      previousPrinting_(SetPrintDialogBackend(printing)),
      previousFolders_(SetFolderDialogBackend(folders)) {}

ScriptedDialogs::~ScriptedDialogs() {
    SetFileDialogBackend(previousFiles_);
    SetColorDialogBackend(previousColors_);
    SetFontDialogBackend(previousFonts_);
    SetPrintDialogBackend(previousPrinting_);
    SetFolderDialogBackend(previousFolders_);
}

}  // namespace sw::ui
