/*
 * Shows the open and save file dialogs through one record and copies the outcome back into the
 * caller's variables. Both calls take the same path: reset the stored results, check text lengths,
 * merge the options into the flags, build the record, show the dialog, then store or clear the
 * outputs. apiReturn_ and extendedError_ describe the latest of these calls only. The filter text
 * is translated on the way in and reduced to the chosen pair on the way out.
 */
#include "dialogs/cCommonDialog.h"

#include "dialogs/FilterText.h"
#include "platform/runtime/RuntimeErrors.h"
#include "platform/ui/dialogs/CommDlgError.h"
#include "platform/ui/dialogs/FileDialog.h"
#include "platform/ui/dialogs/RecordText.h"

namespace sw {
namespace {

// Taken out of the caller's flags because MakeRecord sets neither a hook nor a template, and these
// bits would announce fields that were never filled.
constexpr uint32_t kHookAndTemplate = ui::OFN_ENABLEHOOK | ui::OFN_ENABLETEMPLATE;

// Texts the record holds in fixed buffers; a longer one is refused before
// any dialog shows. The limit counts bytes, as the buffers do.
void RequireFits(const std::string& text) {
    if (text.size() > ui::kMaxPath) rt::Raise(rt::kInvalidArgument);
}

ui::OpenFileName MakeRecord(const std::string& filename, const std::string& fileTitle,
                            const std::string& filter, int32_t filterIndex,
                            const std::string& initDir, const std::string& dlgTitle,
                            const std::string& defaultExt, QWidget* owner, uint32_t flags) {
    ui::OpenFileName record;
    record.lStructSize = ui::kOpenFileNameSize;
    record.hwndOwner = owner;
    record.lpstrFilter = TranslateFilter(filter);
    record.nFilterIndex = static_cast<uint32_t>(filterIndex);
    // The dialog writes its answer into this same text, so it is padded to full buffer size and
    // not just to the length of the starting name. The file title below works alike.
    record.lpstrFile = ui::NulPadded(filename, ui::kMaxPath);
    record.nMaxFile = ui::kMaxPath;
    record.lpstrFileTitle = ui::NulPadded(fileTitle, ui::kMaxPath);
    record.nMaxFileTitle = ui::kMaxPath;
    record.lpstrInitialDir = initDir;
    record.lpstrTitle = dlgTitle;
    record.Flags = flags;
    record.lpstrDefExt = defaultExt;
    return record;
}

// The outputs every file dialog writes: on success the record's, else cleared.
struct FileOutputs {
    std::string& filename;
    std::string& fileTitle;
    std::string& filter;
    int32_t& filterIndex;
    int32_t& flags;
};

// The struct is passed by value but holds references, so these assignments reach the caller's
// variables. flags comes back with the bits added for the call as well as those the dialog
// changed.
void StoreConfirmed(const ui::OpenFileName& record, FileOutputs out) {
    out.filename = ui::TextBeforeNul(record.lpstrFile);
    out.fileTitle = ui::TextBeforeNul(record.lpstrFileTitle);
    out.flags = static_cast<int32_t>(record.Flags);
    out.filterIndex = static_cast<int32_t>(record.nFilterIndex);
    // Replaces the full filter with the one pair the user chose, so a caller showing the dialog
    // again has to supply the whole filter anew. The pair is found in the translated list, whose
    // NULs FilterPairAt relies on.
    out.filter = FilterPairAt(record.lpstrFilter, record.nFilterIndex);
}

// The cleared index is a parameter because the two dialogs differ: a failed or cancelled open
// leaves -1, a save 0.
void StoreCleared(FileOutputs out, int32_t clearedIndex) {
    out.filename.clear();
    out.fileTitle.clear();
    out.filter.clear();
    out.flags = 0;
    out.filterIndex = clearedIndex;
}

}  // namespace

// Runs first in both dialog calls, so a text refused for its length also leaves both results at 0
// and not at those of an earlier dialog.
void cCommonDialog::ResetResults() {
    apiReturn_ = 0;
    extendedError_ = 0;
}

void cCommonDialog::TakeFailure(int32_t result) {
    // 1 is a confirmed dialog and 0 a cancelled one; only other results have an error to fetch.
    // After a cancel, extendedError_ therefore keeps the 0 from ResetResults.
    if (result != 0 && result != 1) extendedError_ = static_cast<int32_t>(ui::CommDlgExtendedError());
}

bool cCommonDialog::VBGetOpenFileName(std::string& Filename, ByRef<std::string> FileTitle,
                                      bool FileMustExist, bool MultiSelect, ByRef<bool> ReadOnly,
                                      bool HideReadOnly, ByRef<std::string> Filter,
                                      ByRef<int32_t> FilterIndex, const std::string& InitDir,
                                      const std::string& DlgTitle, const std::string& DefaultExt,
                                      QWidget* Owner, ByRef<int32_t> flags) {
    ResetResults();
    RequireFits(Filename);
    RequireFits(*FileTitle);
    // The hook and template bits go first, then the named options are added. Options only set
    // bits: passing false does not remove a bit already present in flags.
    uint32_t bits = static_cast<uint32_t>(*flags) & ~kHookAndTemplate;
    if (FileMustExist) bits |= ui::OFN_FILEMUSTEXIST;
    if (MultiSelect) bits |= ui::OFN_ALLOWMULTISELECT;
    if (*ReadOnly) bits |= ui::OFN_READONLY;
    if (HideReadOnly) bits |= ui::OFN_HIDEREADONLY;
    ui::OpenFileName record = MakeRecord(Filename, *FileTitle, *Filter, *FilterIndex, InitDir,
                                         DlgTitle, DefaultExt, Owner, bits);
    apiReturn_ = ui::GetOpenFileName(record);
    // Binds references to the caller's variables, or to a ByRef's own value where an argument was
    // left out, so storing needs no check for omitted arguments.
    const FileOutputs out{Filename, *FileTitle, *Filter, *FilterIndex, *flags};
    if (apiReturn_ == 1) {
        StoreConfirmed(record, out);
        if (record.Flags & ui::OFN_READONLY) ReadOnly = true;
        return true;
    }
    // The error is fetched before anything else runs, since the library reports only the most
    // recent dialog's error.
    TakeFailure(apiReturn_);
    StoreCleared(out, -1);
    return false;
}

bool cCommonDialog::VBGetSaveFileName(std::string& Filename, ByRef<std::string> FileTitle,
                                      bool OverWritePrompt, ByRef<std::string> Filter,
                                      ByRef<int32_t> FilterIndex, const std::string& InitDir,
                                      const std::string& DlgTitle, const std::string& DefaultExt,
                                      QWidget* Owner, ByRef<int32_t> flags) {
    ResetResults();
    RequireFits(Filename);
    RequireFits(*FileTitle);
    // The read-only box is hidden in every case, as this call has no read-only value to hand back.
    uint32_t bits = (static_cast<uint32_t>(*flags) & ~kHookAndTemplate) | ui::OFN_HIDEREADONLY;
    if (OverWritePrompt) bits |= ui::OFN_OVERWRITEPROMPT;
    ui::OpenFileName record = MakeRecord(Filename, *FileTitle, *Filter, *FilterIndex, InitDir,
                                         DlgTitle, DefaultExt, Owner, bits);
    apiReturn_ = ui::GetSaveFileName(record);
    const FileOutputs out{Filename, *FileTitle, *Filter, *FilterIndex, *flags};
    if (apiReturn_ == 1) {
        StoreConfirmed(record, out);
        return true;
    }
    TakeFailure(apiReturn_);
    StoreCleared(out, 0);
    return false;
}

std::string cCommonDialog::VBGetFileTitle(const std::string& sFile) {
    std::string buffer(ui::kMaxPath, '\0');
    // 0 is success; a positive result is the buffer size needed and a negative one an invalid
    // name, and both end as "". apiReturn_ and extendedError_ are not touched, so they still
    // describe the last dialog.
    const int16_t result = ui::GetFileTitle(sFile, buffer, static_cast<uint16_t>(ui::kMaxPath));
    return result == 0 ? ui::TextBeforeNul(buffer) : "";
}

}  // namespace sw
