/*
 * Runs the folder dialog and relays its notifications to the object's event handlers.
 * BrowseForFolder turns the root and initial paths into id lists, marks the object displayed, and
 * blocks in the shell call while the callback reaches the Notify methods. Those store the window,
 * call the handlers and pass their answers back. SetStatus and SetFolder depend on that displayed
 * state, so they raise an error outside a running dialog.
 */
#include "dialogs/cBrowseForFolder.h"

#include <cerrno>
#include <utility>

#include "platform/runtime/Error.h"
#include "platform/ui/dialogs/KernelServices.h"
#include "platform/ui/dialogs/RecordText.h"

namespace sw {
namespace {

constexpr int32_t kNotDisplayed = 26002;
// The object error base 0x80040000 plus 29000; the system's code is added.
constexpr uint32_t kSystemErrorBase = 0x80047148u;
constexpr uint32_t kMessageBufferSize = 256;

std::string Source() { return SourceOf("cBrowseForFolder"); }

[[noreturn]] void RaiseNotDisplayed() {
    throw Error(kNotDisplayed, Source(), "Operation invalid unless dialog is displayed.");
}

std::string SystemErrorText(uint32_t code) {
    std::string buffer(kMessageBufferSize, '\0');
    // No insert arguments are supplied, hence the flag to ignore inserts. The returned length cuts
    // the padding off the buffer, and a length of 0 leaves an empty text.
    const uint32_t length = ui::FormatMessage(
        ui::FORMAT_MESSAGE_FROM_SYSTEM | ui::FORMAT_MESSAGE_IGNORE_INSERTS, code, 0, buffer,
        kMessageBufferSize);
    return buffer.substr(0, length);
}

[[noreturn]] void RaiseSystemError(uint32_t code) {
    // System code 2, for example, becomes 0x8004714A; the cast carries that bit pattern into the
    // signed error number.
    throw Error(static_cast<int32_t>(kSystemErrorBase + code), Source(), SystemErrorText(code));
}

// Marks the object displayed for one dialog and puts the previous state back
// however the dialog ends (a throwing handler included). A handler may browse
// again with the same object: the outer dialog then gets its state back.
class DisplayedScope {
public:
    // Works on references to the browsing object's own fields, so that object must outlive the
    // scope. The window starts as null until NotifyInitialized stores the new one, and the scope's
    // dialog takes over ownership of newInitial.
    DisplayedScope(bool& displayed, ui::FolderDialogWindow*& window, ui::ItemIdPtr& initial,
                   ui::ItemIdPtr newInitial)
        : displayed_(displayed), window_(window), initial_(initial),
          savedDisplayed_(std::exchange(displayed, true)),
          savedWindow_(std::exchange(window, nullptr)),
          savedInitial_(std::exchange(initial, std::move(newInitial))) {}
    ~DisplayedScope() {
        displayed_ = savedDisplayed_;
        window_ = savedWindow_;
        initial_ = std::move(savedInitial_);
    }
    DisplayedScope(const DisplayedScope&) = delete;
    DisplayedScope& operator=(const DisplayedScope&) = delete;

private:
    bool& displayed_;
    ui::FolderDialogWindow*& window_;
    ui::ItemIdPtr& initial_;
    bool savedDisplayed_;
    ui::FolderDialogWindow* savedWindow_;
    ui::ItemIdPtr savedInitial_;
};

}  // namespace

std::string cBrowseForFolder::SpecialFolderLocation(int32_t eFolder) const {
    ui::ItemIdPtr id;
    // A call that succeeds without giving an id counts as a failure too.
    if (ui::SHGetSpecialFolderLocation(owner_, eFolder, id) != ui::S_OK || !id) return "";
    return mBrowseForFolder::PathFromFolderId(id.get());
}

uint32_t cBrowseForFolder::BrowseFlags() const {
    uint32_t flags = 0;
    if (editBox_) flags |= ui::BIF_EDITBOX;
    if (statusText_) flags |= ui::BIF_STATUSTEXT;
    if (fileSystemOnly_) flags |= ui::BIF_RETURNONLYFSDIRS | ui::BIF_RETURNFSANCESTORS;
    if (validateEditBox_) flags |= ui::BIF_VALIDATE;
    if (useNewUI_) flags |= ui::BIF_NEWDIALOGSTYLE;
    return flags;
}

// Makes path absolute in place and returns its id list. A path that cannot be made absolute raises
// an error, but one that merely fails to parse gives null, with path already rewritten.
ui::ItemIdPtr cBrowseForFolder::FolderIdFromPath(std::string& path) const {
    std::string buffer(ui::kMaxPath, '\0');
    const uint32_t length = ui::GetFullPathName(path, ui::kMaxPath, buffer);
    if (length == 0) RaiseSystemError(ui::GetLastError());
    // A full path too long for the buffer comes back as the size it needs.
    if (length >= ui::kMaxPath) RaiseSystemError(ENAMETOOLONG);
    path = buffer.substr(0, length);
    ui::ItemIdPtr id;
    return ui::ParseDisplayName(path, id) == ui::S_OK ? std::move(id) : nullptr;
}

std::string cBrowseForFolder::BrowseForFolder() {
    ui::BrowseInfo info;
    info.hwndOwner = owner_;
    info.pszDisplayName.assign(ui::kMaxPath, '\0');
    info.lpszTitle = title_;
    info.ulFlags = BrowseFlags();
    info.iImage = 0;
    ui::ItemIdPtr root;
    // Both ids are made before the scope below opens, so a path that raises leaves the displayed
    // state untouched. root stays in a local because info holds only a raw pointer to it, which
    // must remain valid for the whole dialog.
    if (!rootDir_.empty()) root = FolderIdFromPath(rootDir_);
    info.pidlRoot = root.get();
    ui::ItemIdPtr initial;
    if (!initialDir_.empty()) initial = FolderIdFromPath(initialDir_);
    info.lpfn = &mBrowseForFolder::BrowseCallback;
    // The callback is handed no object of its own, so this one travels to it as a number in
    // lParam.
    info.lParam = reinterpret_cast<intptr_t>(this);

    ui::ItemIdPtr chosen;
    {
        // The inner block restores the earlier state as soon as the dialog returns, before the
        // results are read.
        DisplayedScope scope(displayed_, dialogWindow_, initialFolderId_, std::move(initial));
        chosen = ui::SHBrowseForFolder(info);
    }
    displayName_ = ui::TextBeforeNul(info.pszDisplayName);
    return mBrowseForFolder::PathFromFolderId(chosen.get());
}

void cBrowseForFolder::RequireDisplayed() const {
    if (!displayed_) RaiseNotDisplayed();
}

void cBrowseForFolder::SetStatus(std::string sText) {
    RequireDisplayed();
    mBrowseForFolder::SendStatusText(dialogWindow_, sText);
}

void cBrowseForFolder::SetFolder(std::string sPath) {
    RequireDisplayed();
    const ui::ItemIdPtr id = FolderIdFromPath(sPath);
    // A wParam of 0 says that lParam is an id list and not path text. The send is synchronous, so
    // id only has to live until it returns.
    ui::SendMessage(dialogWindow_, ui::BFFM_SETSELECTION, 0, reinterpret_cast<intptr_t>(id.get()));
    ui::SetFocus(dialogWindow_);
}

void cBrowseForFolder::NotifyInitialized(ui::FolderDialogWindow* hwnd) {
    // Stored before the handler runs, so that SetStatus and SetFolder called from it already have
    // a window to send to.
    dialogWindow_ = hwnd;
    if (Initialized) Initialized();
}

void cBrowseForFolder::NotifySelectionChanged(ui::FolderDialogWindow* hwnd, const std::string& sPath) {
    bool allowOk = true;
    if (SelectionChanged) SelectionChanged(sPath, allowOk);
    // Only a refusal is sent; when OK stays allowed, the button is left as the dialog has it.
    if (!allowOk) ui::SendMessage(hwnd, ui::BFFM_ENABLEOK, 0, 0);
}

int32_t cBrowseForFolder::NotifyValidationFailed(ui::FolderDialogWindow* /*hwnd*/,
                                                 const std::string& sText) {
    bool keepOpen = false;
    if (ValidationFailed) ValidationFailed(sText, keepOpen);
    // 1 keeps the dialog open and 0 lets it close, so without a handler an invalid name closes it.
    return keepOpen ? 1 : 0;
}

}  // namespace sw
