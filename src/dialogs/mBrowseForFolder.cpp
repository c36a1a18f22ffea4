/*
 * Handles the folder dialog's notifications and passes them to the cBrowseForFolder whose address
 * arrives as callback data. Selection changes and invalid paths are also shown as status text,
 * which works without an instance. The helpers turn the raw integers of the callback into paths,
 * text and object pointers.
 */
#include "dialogs/mBrowseForFolder.h"

#include "dialogs/cBrowseForFolder.h"
#include "platform/ui/dialogs/RecordText.h"

namespace sw::mBrowseForFolder {

int32_t BrowseCallback(ui::FolderDialogWindow* hwnd, uint32_t uMsg, intptr_t lParam, intptr_t lpData) {
    switch (uMsg) {
        case ui::BFFM_INITIALIZED: {
            cBrowseForFolder* instance = InstanceFromAddress(lpData);
            if (!instance) return 0;
            // The selection goes first so the handler sees the dialog on its folder.
            if (const ui::ItemIdList* initial = instance->InitialFolderId()) {
                // A zero third argument tells the dialog that the last one is an item id list and
                // not a path string.
                ui::SendMessage(hwnd, ui::BFFM_SETSELECTION, 0, reinterpret_cast<intptr_t>(initial));
            }
            instance->NotifyInitialized(hwnd);
            return 0;
        }
        case ui::BFFM_SELCHANGED: {
            const std::string path = PathFromFolderId(reinterpret_cast<const ui::ItemIdList*>(lParam));
            SendStatusText(hwnd, path);
            if (cBrowseForFolder* instance = InstanceFromAddress(lpData)) {
                instance->NotifySelectionChanged(hwnd, path);
            }
            return 0;
        }
        case ui::BFFM_VALIDATEFAILED: {
            // The final 0 disables the OK button.
            ui::SendMessage(hwnd, ui::BFFM_ENABLEOK, 0, 0);
            const std::string text = "Path invalid: " + TextAtAddress(lParam);
            SendStatusText(hwnd, text);
            cBrowseForFolder* instance = InstanceFromAddress(lpData);
            // A nonzero answer keeps the dialog open; zero, also the answer without an instance,
            // lets it close.
            return instance ? instance->NotifyValidationFailed(hwnd, text) : 0;
        }
        default: return 0;
    }
}

std::string PathFromFolderId(const ui::ItemIdList* id) {
    // The buffer needs its full length beforehand because the shell writes into it; the text is
    // then cut at the first NUL.
    std::string buffer(ui::kMaxPath, '\0');
    if (ui::SHGetPathFromIDList(id, buffer) == 0) return "";
    return ui::TextBeforeNul(buffer);
}

std::string TextAtAddress(intptr_t address) {
    return address ? std::string(reinterpret_cast<const char*>(address)) : std::string();
}

cBrowseForFolder* InstanceFromAddress(intptr_t address) {
    // The cast checks nothing, so the object must outlive the open dialog.
    return reinterpret_cast<cBrowseForFolder*>(address);
}

void SendStatusText(ui::FolderDialogWindow* hwnd, const std::string& text) {
    ui::SendMessage(hwnd, ui::BFFM_SETSTATUSTEXT, 0, reinterpret_cast<intptr_t>(text.c_str()));
}

}  // namespace sw::mBrowseForFolder
