/*
 * Runs the folder dialog and carries messages between it and the caller's callback.
 * SHBrowseForFolder builds a request and a controller and passes both to the backend, which
 * reports opening, selections and OK to the controller. The controller turns these into callback
 * notifications, and the callback answers through SendMessage and SetFocus. Selections made during
 * a notification wait in `pending_` until it has returned.
 */
#include "platform/ui/dialogs/FolderDialog.h"

#include <filesystem>
#include <utility>

#include "platform/ui/dialogs/BackendSlot.h"
#include "platform/ui/dialogs/RecordText.h"

namespace sw::ui {
namespace fs = std::filesystem;
namespace {

BackendSlot<FolderDialogBackend>& Slot() {
    static BackendSlot<FolderDialogBackend> slot(&MakeQtFolderDialogBackend);
    return slot;
}

ItemIdList RootItem(const ItemIdList* root) {
    if (root) return *root;
    return *ItemForPath("/");
}

}  // namespace

int32_t FolderDialogController::Notify(FolderDialogWindow& window, uint32_t message, intptr_t lParam) {
    notifying_ = true;
    // Without a callback the result is 0, which for a failed validation means the dialog closes.
    const int32_t result = info_.lpfn ? info_.lpfn(&window, message, lParam, info_.lParam) : 0;
    notifying_ = false;
    return result;
}

// Reports the waiting selection, and any that its handler makes in turn, one
// after another rather than one inside another.
void FolderDialogController::ReportPending(FolderDialogWindow& window) {
    while (pending_) {
        // Emptied before the callback runs, so a selection made by the callback is kept for the
        // next round. The callback gets a pointer to this local copy, valid only until it returns.
        ItemIdList item = *std::exchange(pending_, std::nullopt);
        // Set before the callback is told, so the callback can still override it with
        // BFFM_ENABLEOK.
        window.EnableOk(!(info_.ulFlags & BIF_RETURNONLYFSDIRS) || item.fileSystem);
        Notify(window, BFFM_SELCHANGED, reinterpret_cast<intptr_t>(&item));
    }
}

void FolderDialogController::Opened(FolderDialogWindow& window) {
    Notify(window, BFFM_INITIALIZED, 0);
    ReportPending(window);
}

void FolderDialogController::Selected(FolderDialogWindow& window, const ItemIdList& item) {
    // A single place is kept: of several selections made within one notification, only the last is
    // reported.
    pending_ = item;
    if (!notifying_) ReportPending(window);
}

FolderDialogController::Outcome FolderDialogController::Confirm(
    FolderDialogWindow& window, const ItemIdList& selection, const std::optional<std::string>& typed) {
    // The selection is the answer when nothing was typed, and also when the typed name fails to
    // resolve without BIF_VALIDATE. With that flag the callback decides.
    if (!typed) return {true, std::make_unique<ItemIdList>(selection)};
    if (ItemIdPtr named = ResolveTypedFolder(selection, *typed)) return {true, std::move(named)};
    if (!(info_.ulFlags & BIF_VALIDATE)) return {true, std::make_unique<ItemIdList>(selection)};
    const bool keepOpen = Notify(window, BFFM_VALIDATEFAILED, reinterpret_cast<intptr_t>(typed->c_str()));
    // Picks up a selection the callback made while handling the failed name.
    ReportPending(window);
    return {!keepOpen, nullptr};
}

std::shared_ptr<FolderDialogBackend> SetFolderDialogBackend(std::shared_ptr<FolderDialogBackend> backend) {
    return Slot().Install(std::move(backend));
}

ItemIdPtr SHBrowseForFolder(BrowseInfo& info) {
    FolderDialogRequest request;
    request.owner = info.hwndOwner;
    request.title = info.lpszTitle;
    request.flags = info.ulFlags;
    request.root = RootItem(info.pidlRoot);
    FolderDialogController controller(info);
    ItemIdPtr chosen = Slot().Get()->Run(request, controller);
    // One byte is kept back for the closing NUL. After a cancel the caller's buffer is left
    // untouched.
    if (chosen) info.pszDisplayName = NulPadded(CutToBytes(chosen->displayName, kMaxPath - 1), kMaxPath);
    return chosen;
}

// lParam is a number or a pointer depending on the message, so sender and case must agree on its
// type.
intptr_t SendMessage(FolderDialogWindow* hwnd, uint32_t msg, uintptr_t wParam, intptr_t lParam) {
    if (!hwnd) return 0;
    switch (msg) {
        case BFFM_SETSTATUSTEXT:
            hwnd->SetStatusText(lParam ? reinterpret_cast<const char*>(lParam) : "");
            break;
        case BFFM_ENABLEOK: hwnd->EnableOk(lParam != 0); break;
        case BFFM_SETSELECTION:
            if (lParam == 0) break;
            if (wParam == 0) {
                hwnd->SetSelection(*reinterpret_cast<const ItemIdList*>(lParam));
            } else {
                ItemIdPtr item;
                // A path that does not parse leaves the current selection in place.
                if (ParseDisplayName(reinterpret_cast<const char*>(lParam), item) == S_OK) {
                    hwnd->SetSelection(*item);
                }
            }
            break;
        default: break;
    }
    return 0;
}

void SetFocus(FolderDialogWindow* hwnd) {
    if (hwnd) hwnd->TakeFocus();
}

ItemIdPtr ResolveTypedFolder(const ItemIdList& selection, const std::string& typed) {
    if (typed.empty()) return nullptr;
    fs::path path(typed);
    if (path.is_relative()) {
        // An item outside the file system has no folder to join a relative name to. On "/home/u",
        // the name "sub" means "/home/u/sub".
        if (!selection.fileSystem) return nullptr;
        path = fs::path(selection.path) / path;
    }
    std::error_code ec;
    // With the error_code a path that cannot be examined counts as no directory and does not
    // throw.
    if (!fs::is_directory(path, ec)) return nullptr;
    return ItemForPath(path.lexically_normal().string());
}

}  // namespace sw::ui
