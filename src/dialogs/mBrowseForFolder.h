#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/dialogs/FolderDialog.h"

namespace sw {
class cBrowseForFolder;
}

// The folder dialog's callback and the shell routines it shares with
// cBrowseForFolder.
namespace sw::mBrowseForFolder {

// The dialog's notifications, routed to the cBrowseForFolder whose address
// is the callback data (0: no instance, the defaults stand).
int32_t BrowseCallback(ui::FolderDialogWindow* hwnd, uint32_t uMsg, intptr_t lParam, intptr_t lpData);

// The file-system path of an item, or "" when it has none.
std::string PathFromFolderId(const ui::ItemIdList* id);

// The NUL-ended text at an address; "" for none.
std::string TextAtAddress(intptr_t address);

// The instance that opened the dialog, from the callback data.
cBrowseForFolder* InstanceFromAddress(intptr_t address);

// Sends a status text to the open dialog.
void SendStatusText(ui::FolderDialogWindow* hwnd, const std::string& text);

}  // namespace sw::mBrowseForFolder
