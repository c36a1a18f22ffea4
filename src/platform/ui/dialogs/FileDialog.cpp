/*
 * Runs the open and save dialogs for a caller's record and extracts titles from paths.
 * RunFileDialog clears the thread's error code, checks the record, turns it into a request and
 * hands that to the installed backend. The answer is completed into full paths and written back
 * once all of it fits, so a cancelled or failed dialog leaves the record as it was. The error code
 * set on the way out tells a failure from a cancel.
 */
#include "platform/ui/dialogs/FileDialog.h"

#include <filesystem>

#include "platform/ui/dialogs/CommDlgError.h"
#include "platform/ui/dialogs/FileDialogBackend.h"
#include "platform/ui/dialogs/FilterList.h"
#include "platform/ui/dialogs/RecordText.h"

namespace sw::ui {
namespace fs = std::filesystem;
namespace {

// Looks at the last path component alone, so a dot in a folder name does not count. A leading dot
// (".profile") or a trailing one ("notes.") is not an extension either.
bool HasExtension(const std::string& name) {
    const auto leaf = fs::path(name).filename().string();
    const auto dot = leaf.rfind('.');
    return dot != std::string::npos && dot > 0 && dot + 1 < leaf.size();
}

std::string CurrentDirectory() {
    std::error_code ec;
    // The error_code overload reports failure without throwing; "/" then keeps the result a full
    // path.
    auto dir = fs::current_path(ec);
    return ec ? std::string("/") : dir.string();
}

// The folder shown first: the initial name's own folder, else the initial
// directory, else the current one; relative ones are taken from the current one.
std::string StartDirectory(const std::string& fileName, const std::string& initialDir) {
    // With "/home/u" current, the name "docs/a.txt" gives "/home/u/docs", whatever the initial
    // directory says. Normalising works on the text alone, so the folder need not exist.
    const fs::path name(fileName);
    fs::path dir = name.has_parent_path() ? name.parent_path() : fs::path(initialDir);
    if (dir.empty()) return CurrentDirectory();
    if (dir.is_relative()) dir = fs::path(CurrentDirectory()) / dir;
    return dir.lexically_normal().string();
}

FileDialogRequest MakeRequest(FileDialogKind kind, const OpenFileName& record) {
    FileDialogRequest request;
    request.kind = kind;
    request.owner = record.hwndOwner;
    request.title = record.lpstrTitle;
    // Bytes past nMaxFile do not belong to the stated buffer and are not read.
    const std::string initialName = TextBeforeNul(record.lpstrFile.substr(0, record.nMaxFile));
    request.directory = StartDirectory(initialName, record.lpstrInitialDir);
    request.fileName = fs::path(initialName).filename().string();
    request.filters = ParseFilterList(record.lpstrFilter);
    const auto count = static_cast<uint32_t>(request.filters.size());
    // An index outside 1..count falls back to the first filter: with three filters, both 0 and 5
    // become 1. Zero is kept for an empty list.
    request.filterIndex = count == 0 ? 0
                          : (record.nFilterIndex >= 1 && record.nFilterIndex <= count)
                              ? static_cast<int>(record.nFilterIndex)
                              : 1;
    request.defaultExt = record.lpstrDefExt;
    request.fileMustExist = record.Flags & OFN_FILEMUSTEXIST;
    request.overwritePrompt = record.Flags & OFN_OVERWRITEPROMPT;
    request.multiSelect = record.Flags & OFN_ALLOWMULTISELECT;
    // A save dialog never offers the read-only tick, whatever the flags say.
    request.showReadOnly = kind == FileDialogKind::Open && !(record.Flags & OFN_HIDEREADONLY);
    request.readOnlyChecked = record.Flags & OFN_READONLY;
    request.flags = record.Flags;
    return request;
}

// A chosen name made full, with the default extension when it has none.
std::string CompletedPath(const std::string& chosen, const FileDialogRequest& request) {
    // In "/home/u" with default extension "txt", "notes" becomes "/home/u/notes.txt", while
    // "notes.md" keeps its own extension.
    fs::path path(chosen);
    if (path.is_relative()) path = fs::path(request.directory) / path;
    std::string full = path.lexically_normal().string();
    if (!request.defaultExt.empty() && !HasExtension(full)) full += "." + request.defaultExt;
    return full;
}

// One file: its full path. Several: the folder, then each name, NUL-separated.
std::string ResultText(const FileDialogAnswer& answer, const FileDialogRequest& request,
                       std::string& title) {
    // Needs at least one file, since front() is read on both paths; RunFileDialog turns an empty
    // list away first.
    if (answer.files.size() == 1) {
        const std::string full = CompletedPath(answer.files.front(), request);
        title = fs::path(full).filename().string();
        return full;
    }
    // The folder comes from the first file and the others are reduced to names, so all must lie in
    // one folder. "/d/a" and "/d/b" give "/d", NUL, "a", NUL, "b", NUL.
    std::string text = fs::path(CompletedPath(answer.files.front(), request)).parent_path().string();
    for (const auto& file : answer.files) {
        text += '\0';
        text += fs::path(file).filename().string();
    }
    text += '\0';
    // Several files have no single title, so the title comes back empty.
    title.clear();
    return text;
}

int32_t RunFileDialog(FileDialogKind kind, OpenFileName& record) {
    // Cleared first, so that a code left by an earlier dialog is not taken for this one's.
    SetCommDlgExtendedError(0);
    if (record.lStructSize != kOpenFileNameSize) {
        SetCommDlgExtendedError(CDERR_STRUCTSIZE);
        return 0;
    }
    // The stated sizes must be covered by the strings themselves. A file buffer is required, but a
    // title size of 0 means the caller wants no title.
    if (record.nMaxFile == 0 || record.lpstrFile.size() < record.nMaxFile ||
        record.lpstrFileTitle.size() < record.nMaxFileTitle) {
        SetCommDlgExtendedError(CDERR_INITIALIZATION);
        return 0;
    }
    const FileDialogRequest request = MakeRequest(kind, record);
    const FileDialogAnswer answer = CurrentFileDialogBackend()->Run(request);
    // Confirming without a file counts as not accepted. A plain cancel carries failure 0, which
    // leaves the error code clear.
    if (!answer.accepted || answer.files.empty()) {
        SetCommDlgExtendedError(answer.failure);
        return 0;
    }
    std::string title;
    const std::string text = ResultText(answer, request, title);
    // Both texts go into copies first, so a title that does not fit cannot leave the record with a
    // new path and an old title.
    std::string file = record.lpstrFile;
    std::string fileTitle = record.lpstrFileTitle;
    if (!WriteRecordText(file, record.nMaxFile, text) ||
        (record.nMaxFileTitle > 0 && !WriteRecordText(fileTitle, record.nMaxFileTitle, title))) {
        SetCommDlgExtendedError(FNERR_BUFFERTOOSMALL);
        return 0;
    }
    record.lpstrFile = std::move(file);
    record.lpstrFileTitle = std::move(fileTitle);
    record.nFilterIndex = static_cast<uint32_t>(answer.filterIndex);
    // Only the read-only bit follows the answer; the caller's other flags stay.
    record.Flags = answer.readOnlyChecked ? (record.Flags | OFN_READONLY)
                                          : (record.Flags & ~uint32_t{OFN_READONLY});
    return 1;
}

}  // namespace

int32_t GetOpenFileName(OpenFileName& record) { return RunFileDialog(FileDialogKind::Open, record); }

int32_t GetSaveFileName(OpenFileName& record) { return RunFileDialog(FileDialogKind::Save, record); }

int16_t GetFileTitle(const std::string& file, std::string& buffer, uint16_t size) {
    // The explicit length 3 puts the NUL itself among the refused characters; without it the
    // literal would end at "?".
    if (file.empty() || file.back() == '/' ||
        file.find_first_of(std::string("*?\0", 3)) != std::string::npos) {
        return -1;
    }
    const std::string title = fs::path(file).filename().string();
    // One byte is added for the closing NUL: "a.txt" needs 6, so a size of 5 returns 6 and leaves
    // the buffer alone.
    if (title.size() + 1 > size) return static_cast<int16_t>(title.size() + 1);
    buffer = NulPadded(title, size);
    return 0;
}

}  // namespace sw::ui
