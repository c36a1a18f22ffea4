/*
 * Checks the output path, stream name and frame duration and hands them to the form's writer.
 * ValidateMainOptions has to pass before MayWriteOutput is asked, because the latter reads the
 * path from the writer and not from the text box. A path confirmed in the Save dialog is
 * remembered between the two, so the user is not asked twice about replacing one file.
 */
#include "app/MainOptionsPage.h"

#include <filesystem>

#include "app/DialogRefusals.h"
#include "app/MovieFormat.h"
#include "app/VideoOptionsPage.h"
#include "app/frmStillweave.h"
#include "app/i18n/CheckTexts.h"
#include "app/i18n/Translations.h"
#include "avi/cStillweave.h"
#include "checks/InputChecks.h"
#include "dialogs/cCommonDialog.h"
#include "platform/ui/MessageBox.h"

namespace sw {

std::string FileBaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    const std::string name = path.substr(slash + 1);
    // "/clips/walk.v2.avi" gives "walk"; without a dot, find returns npos and the whole name is
    // kept.
    return name.substr(0, name.find('.'));
}

MainOptionsPage::MainOptionsPage(frmStillweave& form) : form_(form) {
    form_.cmdPick->Click = [this] { cmdPick_Click(); };
}

// The dialog opens where the output already is, not in the folder the
// program happened to start in.
void MainOptionsPage::cmdPick_Click() {
    cCommonDialog dialog;
    std::string filename, fileTitle, filter = MovieSaveFilter();
    int32_t filterIndex = 1, flags = 0;
    const std::string folder = std::filesystem::path(form_.txtAVIFile->Text()).parent_path().string();
    if (!dialog.VBGetSaveFileName(filename, fileTitle, true, filter, filterIndex, folder, "", "AVI",
                                  &form_, flags)) {
        ShowFileDialogRefusal(&form_);
        return;
    }
    form_.txtAVIFile->SetText(filename);
    confirmedOutput_ = filename;  // the dialog asked before replacing it
    // A stream name already entered is kept.
    if (form_.txtName->Text().empty()) form_.txtName->SetText(FileBaseName(filename));
}

// Stops at the first problem, setting message and focusControl only when it returns false. The
// writer is left untouched until every check has passed.
bool MainOptionsPage::ValidateMainOptions(std::string& message, QWidget*& focusControl) {
    if (form_.txtAVIFile->Text().empty()) {
        message = Tr("Must choose a file name to write to.");
        focusControl = form_.txtAVIFile;
        return false;
    }
    if (const auto problem = OutputFolderProblem(form_.txtAVIFile->Text())) {
        message = TrCheck(*problem);
        focusControl = form_.txtAVIFile;
        return false;
    }
    if (const auto problem = StreamNameProblem(form_.txtName->Text())) {
        message = TrCheck(*problem);
        focusControl = form_.txtName;
        return false;
    }
    const std::string typed = form_.txtFrameDuration->Text();
    std::string problem;
    const auto duration = FrameDurationFromText(typed, problem);
    if (!duration) {
        // Only spaces and tabs, or nothing at all, count as blank and get a message of their own
        // instead of the parser's.
        const bool blank = typed.find_first_not_of(" \t") == std::string::npos;
        message = blank ? Tr("Frame duration must be entered.") : TrCheck(problem);
        focusControl = form_.txtFrameDuration;
        return false;
    }
    cStillweave& writer = form_.Writer();
    writer.SetFilename(form_.txtAVIFile->Text());
    writer.SetName(form_.txtName->Text());
    writer.SetFrameDuration(*duration);
    // Page 1 offers what the output's format takes.
    const container::Format format = OutputFormat(writer.Filename());
    form_.Page1().FollowFormat(format);
    form_.NameTheMovie(format == container::Format::Avi);
    return true;
}

bool MainOptionsPage::MayWriteOutput() {
    const std::string output = form_.Writer().Filename();
    const bool confirmed = output == confirmedOutput_;
    // Cleared before any return, so a second call for the same path asks again. The comparison
    // above is of exact text: the same file spelled another way also asks.
    confirmedOutput_.clear();
    // Only a file's contents can be lost (through a link too): a folder the
    // writer refuses, and a device or pipe it writes in place.
    std::error_code error;
    // With the error code this overload does not throw; a path that cannot be examined counts as
    // no regular file, and no question is asked.
    if (confirmed || !std::filesystem::is_regular_file(output, error)) return true;
    if (ui::AskYesNo(&form_, output + " already exists. Do you want to replace it?")) return true;
    // The page is brought back before its box is given the focus.
    form_.ReturnToPage(0);
    ui::SetFocusTo(form_.txtAVIFile);
    return false;
}

}  // namespace sw
