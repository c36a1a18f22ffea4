#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dialogs/ByRef.h"
#include "dialogs/PrinterObject.h"
#include "dialogs/StdFont.h"
#include "platform/gdi/Handles.h"
#include "platform/ui/dialogs/PrintDialog.h"

class QWidget;

namespace sw {

// The standard dialogs: open and save, colour, font, print and page setup.
// Outputs come back through the reference arguments; optional ones are ByRef
// and may be left out. A cancelled or failed dialog returns false.
class cCommonDialog {
public:
    static constexpr const char* kDefaultFilter = "All (*.*)| *.*";

    // Raw result of the last platform dialog call; 0 on a new object.
    int32_t APIReturn() const { return apiReturn_; }
    // Extended error of the last failed call (a result other than 0 and 1).
    int32_t ExtendedError() const { return extendedError_; }

    bool VBGetOpenFileName(std::string& Filename, ByRef<std::string> FileTitle = std::string(),
                           bool FileMustExist = true, bool MultiSelect = false,
                           ByRef<bool> ReadOnly = false, bool HideReadOnly = false,
                           ByRef<std::string> Filter = std::string(kDefaultFilter),
                           ByRef<int32_t> FilterIndex = 1, const std::string& InitDir = "",
                           const std::string& DlgTitle = "", const std::string& DefaultExt = "",
                           QWidget* Owner = nullptr, ByRef<int32_t> flags = 0);

    bool VBGetSaveFileName(std::string& Filename, ByRef<std::string> FileTitle = std::string(),
                           bool OverWritePrompt = true,
                           ByRef<std::string> Filter = std::string(kDefaultFilter),
                           ByRef<int32_t> FilterIndex = 1, const std::string& InitDir = "",
                           const std::string& DlgTitle = "", const std::string& DefaultExt = "",
                           QWidget* Owner = nullptr, ByRef<int32_t> flags = 0);

    // The display title of a path, or "" when the platform rejects it.
    std::string VBGetFileTitle(const std::string& sFile);

    bool VBChooseColor(int32_t& Color, bool AnyColor = true, bool FullOpen = false,
                       bool DisableFullOpen = false, QWidget* Owner = nullptr, int32_t flags = 0);

    // Entry i of the custom colour table (-1 outside 0..15); writes outside are ignored.
    int32_t CustomColor(int16_t i);
    void CustomColor(int16_t i, int32_t iValue);

    bool VBChooseFont(StdFont& CurFont, ByRef<int32_t> PrinterDC = -1, QWidget* Owner = nullptr,
                      ByRef<int32_t> Color = 0, int32_t MinSize = 0, int32_t MaxSize = 0,
                      ByRef<int32_t> flags = 0);

    bool VBPrintDlg(int32_t& hdc, ByRef<int32_t> PrintRange = 0, bool DisablePageNumbers = false,
                    ByRef<int32_t> FromPage = 1, ByRef<int32_t> ToPage = -1,
                    bool DisableSelection = false, ByRef<int16_t> Copies = int16_t{0},
                    bool ShowPrintToFile = false, bool DisablePrintToFile = true,
                    ByRef<bool> PrintToFile = false, ByRef<bool> Collate = false,
                    bool PreventWarning = false, QWidget* Owner = nullptr,
                    PrinterObject* Printer = nullptr, int32_t flags = 0);

    bool VBPageSetupDlg(QWidget* Owner = nullptr, bool DisableMargins = false,
                        bool DisableOrientation = false, bool DisablePaper = false,
                        bool DisablePrinter = false, ByRef<int32_t> LeftMargin = 0,
                        ByRef<int32_t> MinLeftMargin = 0, ByRef<int32_t> RightMargin = 0,
                        ByRef<int32_t> MinRightMargin = 0, ByRef<int32_t> TopMargin = 0,
                        ByRef<int32_t> MinTopMargin = 0, ByRef<int32_t> BottomMargin = 0,
                        ByRef<int32_t> MinBottomMargin = 0, ByRef<int32_t> PaperSize = 1,
                        ByRef<int32_t> Orientation = 1, ByRef<int32_t> PrintQuality = -1,
                        int32_t Units = 0, PrinterObject* Printer = nullptr, int32_t flags = 0);

    // The RGB value of a colour or system-colour reference; -1 when it is neither.
    int32_t TranslateColor(int32_t oClr, gdi::HPALETTE hPal = gdi::HPALETTE{});

    // The device mode of the last confirmed print dialog.
    const ui::DevMode& PrinterSettings() const { return printerSettings_; }

private:
    void InitCustomColors();
    void ResetResults();
    void TakeFailure(int32_t result);

    int32_t apiReturn_ = 0;
    int32_t extendedError_ = 0;
    std::array<uint32_t, 16> customColors_{};
    bool customColorsFilled_ = false;
    ui::DevMode printerSettings_;
};

}  // namespace sw
