#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "dialogs/mBrowseForFolder.h"
#include "platform/ui/dialogs/ShellItems.h"

class QWidget;

namespace sw {

// The folder selection dialog: returns the chosen folder's path. While the
// dialog is open its notifications arrive as the events below, and their
// handlers may call SetStatus and SetFolder.
class cBrowseForFolder {
public:
    // The file-system path of a special folder (ui::CSIDL_*), or "".
    std::string SpecialFolderLocation(int32_t eFolder) const;

    bool EditBox() const { return editBox_; }
    void EditBox(bool bState) { editBox_ = bState; }
    bool StatusText() const { return statusText_; }
    void StatusText(bool bState) { statusText_ = bState; }
    bool FileSystemOnly() const { return fileSystemOnly_; }
    void FileSystemOnly(bool bState) { fileSystemOnly_ = bState; }
    bool ValidateEditBox() const { return validateEditBox_; }
    void ValidateEditBox(bool bState) { validateEditBox_ = bState; }
    bool UseNewUI() const { return useNewUI_; }
    void UseNewUI(bool bState) { useNewUI_ = bState; }
    const std::string& Title() const { return title_; }
    void Title(std::string sTitle) { title_ = std::move(sTitle); }
    QWidget* hwndOwner() const { return owner_; }
    void hwndOwner(QWidget* lhWnd) { owner_ = lhWnd; }
    const std::string& InitialDir() const { return initialDir_; }
    void InitialDir(std::string sDir) { initialDir_ = std::move(sDir); }
    const std::string& RootDir() const { return rootDir_; }
    void RootDir(std::string sDir) { rootDir_ = std::move(sDir); }

    // Shows the dialog; the chosen folder's path, or "" when cancelled or when
    // the chosen item has none. InitialDir and RootDir become full paths.
    std::string BrowseForFolder();

    // The display name of the item chosen by the last BrowseForFolder.
    const std::string& DisplayName() const { return displayName_; }

    // Only while the dialog is displayed (from the event handlers); otherwise
    // error 26002.
    void SetFolder(std::string sPath);
    void SetStatus(std::string sText);

    // Events. An empty handler leaves the defaults standing.
    std::function<void()> Initialized;
    // bAllowOk arrives true; set it false to disable OK for this selection.
    std::function<void(const std::string& sPath, bool& bAllowOk)> SelectionChanged;
    // sPath is "Path invalid: " and the typed name; bKeepOpen arrives false.
    std::function<void(const std::string& sPath, bool& bKeepOpen)> ValidationFailed;

private:
    friend int32_t mBrowseForFolder::BrowseCallback(ui::FolderDialogWindow*, uint32_t, intptr_t,
                                                    intptr_t);

    const ui::ItemIdList* InitialFolderId() const { return initialFolderId_.get(); }
    void NotifyInitialized(ui::FolderDialogWindow* hwnd);
    void NotifySelectionChanged(ui::FolderDialogWindow* hwnd, const std::string& sPath);
    int32_t NotifyValidationFailed(ui::FolderDialogWindow* hwnd, const std::string& sText);

    uint32_t BrowseFlags() const;
    ui::ItemIdPtr FolderIdFromPath(std::string& path) const;
    void RequireDisplayed() const;

    bool editBox_ = false;
    bool statusText_ = false;
    bool fileSystemOnly_ = false;
    bool validateEditBox_ = false;
    bool useNewUI_ = false;
    std::string title_ = "Choose Folder";
    QWidget* owner_ = nullptr;
    std::string initialDir_;
    std::string rootDir_;

    bool displayed_ = false;
    ui::FolderDialogWindow* dialogWindow_ = nullptr;
    ui::ItemIdPtr initialFolderId_;
    std::string displayName_;
};

}  // namespace sw
