/*
 * Runs the colour dialog through a replaceable backend: ChooseColor checks the caller's record,
 * builds a request from it and copies the answer back.
 */
#include "platform/ui/dialogs/ColorDialog.h"

#include "platform/ui/dialogs/BackendSlot.h"
#include "platform/ui/dialogs/CommDlgError.h"

namespace sw::ui {
namespace {
BackendSlot<ColorDialogBackend>& Slot() {
    static BackendSlot<ColorDialogBackend> slot(&MakeQtColorDialogBackend);
    return slot;
}
}  // namespace

std::shared_ptr<ColorDialogBackend> SetColorDialogBackend(std::shared_ptr<ColorDialogBackend> backend) {
    return Slot().Install(std::move(backend));
}

int32_t ChooseColor(ChooseColorRecord& record) {
    // Clearing the code first lets a caller tell a cancel (0 returned, code 0) from a failure (0
    // returned, code set).
    SetCommDlgExtendedError(0);
    if (record.lStructSize != kChooseColorSize) {
        SetCommDlgExtendedError(CDERR_STRUCTSIZE);
        return 0;
    }
    if (!record.lpCustColors) {
        SetCommDlgExtendedError(CDERR_INITIALIZATION);
        return 0;
    }
    ColorDialogRequest request;
    request.owner = record.hwndOwner;
    // Without CC_RGBINIT the dialog starts from black, whatever the record holds.
    request.initialColor = (record.Flags & CC_RGBINIT) ? (record.rgbResult & 0xFFFFFF) : 0;
    request.customColors = *record.lpCustColors;
    // CC_PREVENTFULLOPEN wins when both flags are set.
    request.fullOpen = (record.Flags & CC_FULLOPEN) && !(record.Flags & CC_PREVENTFULLOPEN);
    request.preventFullOpen = record.Flags & CC_PREVENTFULLOPEN;
    request.solidOnly = record.Flags & CC_SOLIDCOLOR;
    request.flags = record.Flags;

    const ColorDialogAnswer answer = Slot().Get()->Run(request);
    if (answer.failure != 0) {
        SetCommDlgExtendedError(answer.failure);
        return 0;
    }
    // Stored before the accepted check, so custom colours the backend returns are kept even on a
    // cancel.
    if (answer.customColors) *record.lpCustColors = *answer.customColors;
    if (!answer.accepted) return 0;
    record.rgbResult = answer.color & 0xFFFFFF;
    return 1;
}

}  // namespace sw::ui
