/*
 * Turns a dialog's failure over a too-long path into a message box. Both refusal functions return
 * false without showing anything when that was not the reason, so a plain cancel stays quiet.
 */
#include "app/DialogRefusals.h"

#include "dialogs/cBrowseForFolder.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/dialogs/CommDlgError.h"
#include "platform/ui/dialogs/RecordText.h"

namespace sw {

std::string PathTooLongText(const std::string& what) {
    return "The " + what + " chosen has a path longer than " + std::to_string(ui::kMaxPath - 1) +
           " bytes, the system's limit; nothing was taken. Choose one with a shorter path.";
}

bool ShowFileDialogRefusal(QWidget* owner) {
    // The platform's own code: the wrapper keeps it only for other results.
    if (ui::CommDlgExtendedError() != ui::FNERR_BUFFERTOOSMALL) return false;
    ui::MsgBox(owner, PathTooLongText("file"), ui::MessageIcon::Exclamation);
    return true;
}

bool ShowFolderRefusal(QWidget* owner, const cBrowseForFolder& browser) {
    // Only the display name is looked at, so call this once the browser has returned an empty
    // path; after a successful choice it could claim a refusal.
    if (browser.DisplayName().empty()) return false;
    ui::MsgBox(owner, PathTooLongText("folder"), ui::MessageIcon::Exclamation);
    return true;
}

}  // namespace sw
