#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QPrinter;
class QWidget;

namespace sw::ui {

enum PrintDlgFlags : uint32_t {
    PD_SELECTION = 0x1,
    PD_PAGENUMS = 0x2,
    PD_NOSELECTION = 0x4,
    PD_NOPAGENUMS = 0x8,
    PD_COLLATE = 0x10,
    PD_PRINTTOFILE = 0x20,
    PD_NOWARNING = 0x80,
    PD_RETURNDC = 0x100,
    PD_USEDEVMODECOPIESANDCOLLATE = 0x40000,
    PD_DISABLEPRINTTOFILE = 0x80000,
    PD_HIDEPRINTTOFILE = 0x100000,
};

enum PageSetupDlgFlags : uint32_t {
    PSD_MINMARGINS = 0x1,
    PSD_MARGINS = 0x2,
    PSD_INTHOUSANDTHSOFINCHES = 0x4,
    PSD_INHUNDREDTHSOFMILLIMETERS = 0x8,
    PSD_DISABLEMARGINS = 0x10,
    PSD_DISABLEPRINTER = 0x20,
    PSD_DISABLEORIENTATION = 0x100,
    PSD_DISABLEPAPER = 0x200,
};

inline constexpr uint32_t kPrintDlgSize = 66;
inline constexpr uint32_t kPageSetupDlgSize = 84;

// Paper numbers and orientations as the platform's device mode gives them.
inline constexpr int16_t DMORIENT_PORTRAIT = 1;
inline constexpr int16_t DMORIENT_LANDSCAPE = 2;
inline constexpr int16_t DMPAPER_LETTER = 1;
inline constexpr int16_t DMPAPER_A4 = 9;
inline constexpr int16_t DMPAPER_USER = 256;

// The printer settings a dialog hands back.
struct DevMode {
    std::string dmDeviceName;
    int16_t dmOrientation = DMORIENT_PORTRAIT;
    int16_t dmPaperSize = DMPAPER_A4;
    int16_t dmCopies = 1;
    int16_t dmPrintQuality = 0;  // dots per inch
    int16_t dmCollate = 0;       // 1: collate
};

struct PrintDlgRecord {
    uint32_t lStructSize = 0;
    QWidget* hwndOwner = nullptr;
    std::shared_ptr<DevMode> hDevMode;  // out: the settings chosen
    int32_t hDC = 0;                    // out with PD_RETURNDC; the caller releases it
    uint32_t Flags = 0;
    uint16_t nFromPage = 0;
    uint16_t nToPage = 0;
    uint16_t nMinPage = 0;
    uint16_t nMaxPage = 0;
    uint16_t nCopies = 0;
};

struct PageRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct PageSetupDlgRecord {
    uint32_t lStructSize = 0;
    QWidget* hwndOwner = nullptr;
    std::shared_ptr<DevMode> hDevMode;
    uint32_t Flags = 0;
    int32_t ptPaperSizeX = 0;  // in the record's unit
    int32_t ptPaperSizeY = 0;
    PageRect rtMinMargin;
    PageRect rtMargin;
};

struct PrintDialogRequest {
    QWidget* owner = nullptr;
    uint32_t flags = 0;
    uint16_t fromPage = 0, toPage = 0, minPage = 0, maxPage = 0, copies = 1;
};

struct PrintDialogAnswer {
    bool accepted = false;
    uint32_t failure = 0;
    uint32_t flags = 0;  // PD_SELECTION, PD_PAGENUMS, PD_PRINTTOFILE, PD_COLLATE as chosen
    uint16_t fromPage = 0, toPage = 0, copies = 1;
    DevMode devMode;
    std::shared_ptr<QPrinter> printer;  // the chosen printer, for the device context
};

enum class PageUnit { ThousandthsOfInch, HundredthsOfMillimetre };

struct PageSetupRequest {
    QWidget* owner = nullptr;
    uint32_t flags = 0;
    PageUnit unit = PageUnit::ThousandthsOfInch;
    PageRect margins;
    PageRect minMargins;
};

struct PageSetupAnswer {
    bool accepted = false;
    uint32_t failure = 0;
    PageRect margins;  // in the request's unit
    int32_t paperWidth = 0, paperHeight = 0;
    DevMode devMode;
};

class PrintDialogBackend {
public:
    virtual ~PrintDialogBackend() = default;
    virtual PrintDialogAnswer RunPrint(const PrintDialogRequest& request) = 0;
    virtual PageSetupAnswer RunPageSetup(const PageSetupRequest& request) = 0;
};

std::shared_ptr<PrintDialogBackend> SetPrintDialogBackend(std::shared_ptr<PrintDialogBackend> backend);
std::shared_ptr<PrintDialogBackend> MakeQtPrintDialogBackend();

// 1 when the user confirmed; 0 when cancelled or failed (no printer installed
// is PDERR_NODEFAULTPRN). On 1 the record holds the range flags, pages, copies,
// the device mode and, with PD_RETURNDC, a printer device context.
int32_t PrintDlg(PrintDlgRecord& record);

// 1 when the user confirmed; the margins then come back in the record's unit,
// never below the minimum margins when PSD_MINMARGINS is set.
int32_t PageSetupDlg(PageSetupDlgRecord& record);

}  // namespace sw::ui
