#include "app/MainOptionsPage.h"

#include <filesystem>

#include "app/DialogRefusals.h"
#include "app/frmStillweave.h"
#include "app/i18n/Translations.h"
#include "avi/cStillweave.h"
#include "checks/InputChecks.h"
#include "dialogs/cCommonDialog.h"
#include "platform/runtime/NumberText.h"

namespace sw {

std::string FileBaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    const std::string name = path.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

MainOptionsPage::MainOptionsPage(frmStillweave& form) : form_(form) {
    form_.cmdPick->Click = [this] { cmdPick_Click(); };
}

// The dialog opens where the output already is, not in the folder the
// program happened to start in.
void MainOptionsPage::cmdPick_Click() {
    cCommonDialog dialog;
    std::string filename, fileTitle, filter = "AVI Files (*.AVI)|*.AVI|All Files (*.*)|*.*";
    int32_t filterIndex = 1, flags = 0;
    const std::string folder = std::filesystem::path(form_.txtAVIFile->Text()).parent_path().string();
    if (!dialog.VBGetSaveFileName(filename, fileTitle, true, filter, filterIndex, folder, "", "AVI",
                                  &form_, flags)) {
        ShowFileDialogRefusal(&form_);
        return;
    }
    form_.txtAVIFile->SetText(filename);
    if (form_.txtName->Text().empty()) form_.txtName->SetText(FileBaseName(filename));
}

bool MainOptionsPage::ValidateMainOptions(std::string& message, QWidget*& focusControl) {
    if (form_.txtAVIFile->Text().empty()) {
        message = Tr("Must choose a file name to write to.");
        focusControl = form_.txtAVIFile;
        return false;
    }
    if (const auto problem = StreamNameProblem(form_.txtName->Text())) {
        message = *problem;
        focusControl = form_.txtName;
        return false;
    }
    const auto duration = rt::ToLong(form_.txtFrameDuration->Text());
    if (!duration || *duration <= 0) {
        message = Tr("Frame duration must be entered.");
        focusControl = form_.txtFrameDuration;
        return false;
    }
    if (const auto problem = FrameDurationProblem(*duration)) {
        message = *problem;
        focusControl = form_.txtFrameDuration;
        return false;
    }
    cStillweave& writer = form_.Writer();
    writer.SetFilename(form_.txtAVIFile->Text());
    writer.SetName(form_.txtName->Text());
    writer.SetFrameDuration(*duration);
    return true;
}

}  // namespace sw
