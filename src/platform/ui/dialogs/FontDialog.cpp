/*
 * Runs the font dialog for a caller's record, converting between pixel heights and tenths of a
 * point. ChooseFont validates the record, MakeRequest decodes it for the backend, and StoreAnswer
 * writes an accepted choice back into both the record and its LogFont. Cancelled or failed dialogs
 * change neither. Size limits are applied again to the answer, so they hold whatever size the
 * backend returns.
 */
#include "platform/ui/dialogs/FontDialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/ui/dialogs/BackendSlot.h"
#include "platform/ui/dialogs/CommDlgError.h"
#include "platform/ui/dialogs/RecordText.h"

namespace sw::ui {
namespace {

BackendSlot<FontDialogBackend>& Slot() {
    static BackendSlot<FontDialogBackend> slot(&MakeQtFontDialogBackend);
    return slot;
}

// A point is 1/72 inch, hence 720 tenths per inch: at 96 dpi a height of -16 gives 16 * 720 / 96 =
// 120, or 12 points. The sign is dropped.
int32_t TenthsFromHeight(int32_t height) {
    return static_cast<int32_t>(std::nearbyint(std::abs(height) * 720.0 / ScreenDpiY()));
}

// The negative result marks a character height. Rounding to whole pixels loses detail: at 96 dpi,
// 100 tenths is 13.33 pixels and becomes -13.
int32_t HeightFromTenths(int32_t tenths) {
    return -static_cast<int32_t>(std::nearbyint(tenths * ScreenDpiY() / 720.0));
}

FontDialogRequest MakeRequest(const ChooseFontRecord& record) {
    const LogFont& font = *record.lpLogFont;
    FontDialogRequest request;
    request.owner = record.hwndOwner;
    request.flags = record.Flags;
    request.printerDC = record.hDC;
    const bool fromLogFont = record.Flags & CF_INITTOLOGFONTSTRUCT;
    if (fromLogFont) {
        // The search is bounded by the array, so a name filling all 32 bytes without a NUL is
        // still read correctly.
        request.face = std::string(font.lfFaceName.data(),
                                   std::find(font.lfFaceName.begin(), font.lfFaceName.end(), '\0'));
        // Weight 0 means no preference and is shown as normal.
        request.weight = font.lfWeight == 0 ? FW_NORMAL : font.lfWeight;
        request.italic = font.lfItalic;
        request.underline = font.lfUnderline;
        request.strikeOut = font.lfStrikeOut;
    }
    // A zero height carries no size, so the record's point size is used even when the LogFont
    // supplies the rest.
    request.pointSizeTenths = (fromLogFont && font.lfHeight != 0) ? TenthsFromHeight(font.lfHeight)
                                                                  : record.iPointSize;
    request.effects = record.Flags & CF_EFFECTS;
    request.color = record.rgbColors & 0xFFFFFF;
    // Without the flag both limits stay 0, which means unlimited, whatever the record holds.
    if (record.Flags & CF_LIMITSIZE) {
        request.minSize = record.nSizeMin;
        request.maxSize = record.nSizeMax;
    }
    return request;
}

void StoreAnswer(const FontDialogAnswer& answer, const FontDialogRequest& request,
                 ChooseFontRecord& record) {
    int32_t tenths = answer.pointSizeTenths;
    // Limits are in points and the size in tenths: with a maximum of 12, an answer of 145 becomes
    // 120.
    if (request.minSize > 0) tenths = std::max(tenths, request.minSize * 10);
    if (request.maxSize > 0) tenths = std::min(tenths, request.maxSize * 10);
    // Width, escapement, character set and the other fields not assigned here keep the caller's
    // values.
    LogFont& font = *record.lpLogFont;
    font.lfHeight = HeightFromTenths(tenths);
    font.lfWeight = answer.weight;
    font.lfItalic = answer.italic;
    // Without CF_EFFECTS both are cleared, even if the LogFont came in with them set, while the
    // record's colour is left alone.
    font.lfUnderline = request.effects && answer.underline;
    font.lfStrikeOut = request.effects && answer.strikeOut;
    font.lfFaceName = FaceNameField(answer.face);
    record.iPointSize = tenths;
    if (request.effects) record.rgbColors = answer.color & 0xFFFFFF;
    // Weight 700 and up counts as bold: bold italic gives 0x100 | 0x200 | 0x2000 = 0x2300.
    record.nFontType = static_cast<uint16_t>(
        (answer.weight >= FW_BOLD ? BOLD_FONTTYPE : REGULAR_FONTTYPE) |
        (answer.italic ? ITALIC_FONTTYPE : 0) | SCREEN_FONTTYPE);
}

}  // namespace

std::shared_ptr<FontDialogBackend> SetFontDialogBackend(std::shared_ptr<FontDialogBackend> backend) {
    return Slot().Install(std::move(backend));
}

double ScreenDpiY() {
    // The cast gives null when there is no application or one without a GUI, and both end in the
    // 96 dpi fallback.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = app->primaryScreen()) return screen->logicalDotsPerInchY();
    }
    return 96.0;
}

std::array<char, kFaceNameSize> FaceNameField(const std::string& face) {
    // Cutting to 31 bytes leaves at least the last byte of the zeroed field as the closing NUL.
    const std::string cut = CutToBytes(face, kFaceNameSize - 1);
    std::array<char, kFaceNameSize> field{};
    std::copy(cut.begin(), cut.end(), field.begin());
    return field;
}

int32_t ChooseFont(ChooseFontRecord& record) {
    SetCommDlgExtendedError(0);
    if (record.lStructSize != kChooseFontSize) {
        SetCommDlgExtendedError(CDERR_STRUCTSIZE);
        return 0;
    }
    // Must come before MakeRequest, which dereferences the pointer unchecked.
    if (!record.lpLogFont) {
        SetCommDlgExtendedError(CDERR_INITIALIZATION);
        return 0;
    }
    // A maximum of 0 sets no upper limit, so a minimum of 8 with maximum 0 passes.
    if ((record.Flags & CF_LIMITSIZE) && record.nSizeMax != 0 && record.nSizeMin > record.nSizeMax) {
        SetCommDlgExtendedError(CFERR_MAXLESSTHANMIN);
        return 0;
    }
    const FontDialogRequest request = MakeRequest(record);
    const FontDialogAnswer answer = Slot().Get()->Run(request);
    // For a cancel the failure code is 0, so the error code stays clear.
    if (!answer.accepted) {
        SetCommDlgExtendedError(answer.failure);
        return 0;
    }
    StoreAnswer(answer, request, record);
    return 1;
}

}  // namespace sw::ui
