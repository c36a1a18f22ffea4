/*
 * Holds the backend that answers file dialogs and builds the three kinds of answer. Setting and
 * fetching go through one shared slot, which is given the Qt factory.
 */
#include "platform/ui/dialogs/FileDialogBackend.h"

#include "platform/ui/dialogs/BackendSlot.h"

namespace sw::ui {
namespace {
BackendSlot<FileDialogBackend>& Slot() {
    // Built on the first call, so it is ready even when used during static initialisation.
    static BackendSlot<FileDialogBackend> slot(&MakeQtFileDialogBackend);
    return slot;
}
}  // namespace

FileDialogAnswer FileDialogAnswer::Choose(std::string file, int filterIndex, bool readOnly) {
    FileDialogAnswer answer;
    answer.accepted = true;
    answer.files.push_back(std::move(file));
    answer.filterIndex = filterIndex;
    answer.readOnlyChecked = readOnly;
    return answer;
}

// The default answer is not accepted and has failure 0, which callers read as a cancel.
FileDialogAnswer FileDialogAnswer::Cancel() { return {}; }

FileDialogAnswer FileDialogAnswer::Fail(uint32_t code) {
    FileDialogAnswer answer;
    answer.failure = code;
    return answer;
}

std::shared_ptr<FileDialogBackend> SetFileDialogBackend(std::shared_ptr<FileDialogBackend> backend) {
    return Slot().Install(std::move(backend));
}

std::shared_ptr<FileDialogBackend> CurrentFileDialogBackend() { return Slot().Get(); }

}  // namespace sw::ui
