#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/dialogs/ColorDialog.h"
#include "platform/ui/dialogs/FileDialogBackend.h"
#include "platform/ui/dialogs/FolderDialog.h"
#include "platform/ui/dialogs/FontDialog.h"
#include "platform/ui/dialogs/PrintDialog.h"

namespace sw::ui {

// Answers given in advance, taken one a dialog in order; every request is
// kept for inspection. With no answer left the dialog is cancelled.
template <typename Request, typename Answer>
class ScriptedAnswers {
public:
    void Push(Answer answer) { answers_.push_back(std::move(answer)); }
    const std::vector<Request>& Requests() const { return requests_; }
    std::size_t Unused() const { return answers_.size(); }

    // The dialog opened with `request`: the next answer, or a cancel.
    Answer Take(const Request& request) {
        requests_.push_back(request);
        if (answers_.empty()) return Answer{};
        Answer answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }

private:
    std::deque<Answer> answers_;
    std::vector<Request> requests_;
};

class ScriptedFileDialog : public FileDialogBackend,
                           public ScriptedAnswers<FileDialogRequest, FileDialogAnswer> {
public:
    FileDialogAnswer Run(const FileDialogRequest& request) override { return Take(request); }
};

class ScriptedColorDialog : public ColorDialogBackend,
                            public ScriptedAnswers<ColorDialogRequest, ColorDialogAnswer> {
public:
    ColorDialogAnswer Run(const ColorDialogRequest& request) override { return Take(request); }
};

class ScriptedFontDialog : public FontDialogBackend,
                           public ScriptedAnswers<FontDialogRequest, FontDialogAnswer> {
public:
    FontDialogAnswer Run(const FontDialogRequest& request) override { return Take(request); }
};

class ScriptedPrintDialog : public PrintDialogBackend {
public:
    ScriptedAnswers<PrintDialogRequest, PrintDialogAnswer> print;
    ScriptedAnswers<PageSetupRequest, PageSetupAnswer> pageSetup;

    PrintDialogAnswer RunPrint(const PrintDialogRequest& request) override;
    PageSetupAnswer RunPageSetup(const PageSetupRequest& request) override;
};

// One thing the user does in the folder dialog.
struct FolderAction {
    enum class Kind { Select, Type, PressOk, Cancel };
    Kind kind = Kind::Cancel;
    ItemIdList item;   // Select
    std::string text;  // Type: the edit box's text

    static FolderAction Select(const std::string& path);
    static FolderAction SelectItem(ItemIdList item);
    static FolderAction Type(std::string text);
    static FolderAction Ok();
    static FolderAction Cancel();
};

// The user's actions in one dialog; when they run out the dialog is cancelled.
using FolderScript = std::vector<FolderAction>;

// What one scripted folder dialog showed.
struct FolderDialogTranscript {
    FolderDialogRequest request;
    std::vector<std::string> statusTexts;        // every status line set, in order
    std::vector<std::string> selectionsByCode;   // paths the code behind selected
    bool okEnabled = true;                       // at the end
    int refusedOkPresses = 0;                    // OK pressed while disabled
    int focusRequests = 0;
    std::string result;                          // chosen path, "" when none
};

class ScriptedFolderDialog : public FolderDialogBackend {
public:
    void Push(FolderScript script) { scripts_.push_back(std::move(script)); }
    // Selects the folder and presses OK.
    void PushChoice(const std::string& path) { Push({FolderAction::Select(path), FolderAction::Ok()}); }
    const std::vector<FolderDialogTranscript>& Transcripts() const { return transcripts_; }

    ItemIdPtr Run(const FolderDialogRequest& request, FolderDialogController& controller) override;

private:
    std::deque<FolderScript> scripts_;
    std::vector<FolderDialogTranscript> transcripts_;
};

// Installs scripted backends for every dialog kind for its lifetime and puts
// the previous ones back when it goes. Tests push answers before the code
// under test opens its dialogs:
//     sw::ui::ScriptedDialogs dialogs;
//     dialogs.files->Push(sw::ui::FileDialogAnswer::Choose("/tmp/out.avi"));
//     dialogs.folders->PushChoice("/tmp/images");
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    const std::shared_ptr<ScriptedFileDialog> files = std::make_shared<ScriptedFileDialog>();
    const std::shared_ptr<ScriptedColorDialog> colors = std::make_shared<ScriptedColorDialog>();
    const std::shared_ptr<ScriptedFontDialog> fonts = std::make_shared<ScriptedFontDialog>();
    const std::shared_ptr<ScriptedPrintDialog> printing = std::make_shared<ScriptedPrintDialog>();
    const std::shared_ptr<ScriptedFolderDialog> folders = std::make_shared<ScriptedFolderDialog>();

private:
    std::shared_ptr<FileDialogBackend> previousFiles_;
    std::shared_ptr<ColorDialogBackend> previousColors_;
    std::shared_ptr<FontDialogBackend> previousFonts_;
    std::shared_ptr<PrintDialogBackend> previousPrinting_;
    std::shared_ptr<FolderDialogBackend> previousFolders_;
};

}  // namespace sw::ui
