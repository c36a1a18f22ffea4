#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace sw::ui {

enum class FileDialogKind { Open, Save };

struct FileFilter {
    std::string description;
    std::string pattern;  // one or more patterns separated by ';'
};

// What the user is shown: everything the record asked for, decoded.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QWidget* owner = nullptr;
    std::string title;       // empty: the dialog's own title
    std::string directory;   // folder shown first, always a full path
    std::string fileName;    // name shown in the name box
    std::vector<FileFilter> filters;
    int filterIndex = 0;     // 1-based filter shown first; 0 when there are none
    std::string defaultExt;  // without the dot
    bool fileMustExist = false;
    bool overwritePrompt = false;
    bool multiSelect = false;
    bool showReadOnly = false;
    bool readOnlyChecked = false;
    uint32_t flags = 0;  // the record's flags as handed over
};

// What the user did. A chosen name may be relative to the request's directory
// and may lack its extension: the caller completes it.
struct FileDialogAnswer {
    bool accepted = false;
    std::vector<std::string> files;
    int filterIndex = 0;  // 1-based filter in use when the dialog closed
    bool readOnlyChecked = false;
    uint32_t failure = 0;  // a dialog that could not run: its extended error code

    static FileDialogAnswer Choose(std::string file, int filterIndex = 1, bool readOnly = false);
    static FileDialogAnswer Cancel();
    static FileDialogAnswer Fail(uint32_t code);
};

// The open and save dialogs; replaceable so tests answer them without a screen.
class FileDialogBackend {
public:
    virtual ~FileDialogBackend() = default;
    virtual FileDialogAnswer Run(const FileDialogRequest& request) = 0;
};

// Installs a backend; nullptr restores the Qt one. Returns the previous backend.
std::shared_ptr<FileDialogBackend> SetFileDialogBackend(std::shared_ptr<FileDialogBackend> backend);
std::shared_ptr<FileDialogBackend> CurrentFileDialogBackend();

std::shared_ptr<FileDialogBackend> MakeQtFileDialogBackend();

}  // namespace sw::ui
