#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/dialogs/ShellItems.h"

class QWidget;

namespace sw::ui {

enum BrowseInfoFlags : uint32_t {
    BIF_RETURNONLYFSDIRS = 0x1,
    BIF_STATUSTEXT = 0x4,
    BIF_RETURNFSANCESTORS = 0x8,
    BIF_EDITBOX = 0x10,
    BIF_VALIDATE = 0x20,
    BIF_NEWDIALOGSTYLE = 0x40,
};

// Notifications to the callback, and messages the callback sends back.
enum BrowseMessage : uint32_t {
    BFFM_INITIALIZED = 1,
    BFFM_SELCHANGED = 2,       // lParam: the selected item's ItemIdList*
    BFFM_VALIDATEFAILED = 3,   // lParam: the typed name, const char* ended by NUL
    BFFM_SETSTATUSTEXT = 0x464,  // lParam: const char* text
    BFFM_ENABLEOK = 0x465,       // lParam 0: disable OK; otherwise enable
    BFFM_SETSELECTION = 0x466,   // wParam 0: lParam is an ItemIdList*; else a const char* path
};

// The open folder dialog, as messages reach it: the "window" of the callback.
class FolderDialogWindow {
public:
    virtual ~FolderDialogWindow() = default;
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void EnableOk(bool enabled) = 0;
    virtual void SetSelection(const ItemIdList& item) = 0;
    virtual void TakeFocus() = 0;
};

// Called on the dialog's thread while it is open. For BFFM_VALIDATEFAILED a
// nonzero result keeps the dialog open; other results are ignored.
using BrowseCallbackProc = int32_t (*)(FolderDialogWindow* hwnd, uint32_t uMsg, intptr_t lParam,
                                       intptr_t lpData);

struct BrowseInfo {
    QWidget* hwndOwner = nullptr;
    const ItemIdList* pidlRoot = nullptr;  // top of the tree; none: the whole file system
    std::string pszDisplayName;  // out: the chosen item's display name, kMaxPath bytes
    std::string lpszTitle;       // text shown above the tree
    uint32_t ulFlags = 0;
    BrowseCallbackProc lpfn = nullptr;
    intptr_t lParam = 0;  // handed to the callback unchanged
    int32_t iImage = 0;
};

struct FolderDialogRequest {
    QWidget* owner = nullptr;
    std::string title;
    uint32_t flags = 0;
    ItemIdList root;
};

// What the backends report while the dialog is open. It turns each report
// into the callback's notifications, so both backends behave alike.
class FolderDialogController {
public:
    explicit FolderDialogController(const BrowseInfo& info) : info_(info) {}

    // The window exists: BFFM_INITIALIZED.
    void Opened(FolderDialogWindow& window);

    // A new selection: OK is enabled for it by the flags, then BFFM_SELCHANGED.
    // A selection made from inside a notification is reported after it returns.
    void Selected(FolderDialogWindow& window, const ItemIdList& item);

    // OK was pressed on `selection`, with the edit box's text when the user
    // typed one. `close` false keeps the dialog open; `result` is the item to
    // return (none closes as a cancel does).
    struct Outcome {
        bool close = true;
        ItemIdPtr result;
    };
    Outcome Confirm(FolderDialogWindow& window, const ItemIdList& selection,
                    const std::optional<std::string>& typed);

private:
    int32_t Notify(FolderDialogWindow& window, uint32_t message, intptr_t lParam);
    void ReportPending(FolderDialogWindow& window);

    const BrowseInfo& info_;
    bool notifying_ = false;
    std::optional<ItemIdList> pending_;
};

class FolderDialogBackend {
public:
    virtual ~FolderDialogBackend() = default;
    // Runs the dialog modally; the chosen item, or none when cancelled.
    virtual ItemIdPtr Run(const FolderDialogRequest& request, FolderDialogController& controller) = 0;
};

std::shared_ptr<FolderDialogBackend> SetFolderDialogBackend(std::shared_ptr<FolderDialogBackend> backend);
std::shared_ptr<FolderDialogBackend> MakeQtFolderDialogBackend();

// The folder dialog: the chosen item, or none when cancelled. The display
// name buffer then holds the chosen item's display name.
ItemIdPtr SHBrowseForFolder(BrowseInfo& info);

// Messages to the open dialog; a null window does nothing. Returns 0.
intptr_t SendMessage(FolderDialogWindow* hwnd, uint32_t msg, uintptr_t wParam, intptr_t lParam);
void SetFocus(FolderDialogWindow* hwnd);

// The folder a typed name means: an absolute path, or a name relative to the
// selected folder; none unless it names an existing directory.
ItemIdPtr ResolveTypedFolder(const ItemIdList& selection, const std::string& typed);

}  // namespace sw::ui
