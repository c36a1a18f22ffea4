#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QWidget;

namespace sw::ui {

enum ChooseFontFlags : uint32_t {
    CF_SCREENFONTS = 0x1,
    CF_PRINTERFONTS = 0x2,
    CF_ENABLEHOOK = 0x8,
    CF_ENABLETEMPLATE = 0x10,
    CF_INITTOLOGFONTSTRUCT = 0x40,
    CF_EFFECTS = 0x100,
    CF_APPLY = 0x200,
    CF_LIMITSIZE = 0x2000,
};

enum FontTypeBits : uint16_t {
    BOLD_FONTTYPE = 0x100,
    ITALIC_FONTTYPE = 0x200,
    REGULAR_FONTTYPE = 0x400,
    SCREEN_FONTTYPE = 0x2000,
};

inline constexpr int32_t FW_NORMAL = 400;
inline constexpr int32_t FW_BOLD = 700;
inline constexpr uint32_t kChooseFontSize = 60;
inline constexpr std::size_t kFaceNameSize = 32;

// A logical font in its 8-bit form; the face name is UTF-8 bytes ended by NUL.
struct LogFont {
    int32_t lfHeight = 0;  // negative: the character height in pixels
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    std::array<char, kFaceNameSize> lfFaceName{};
};

struct ChooseFontRecord {
    uint32_t lStructSize = 0;
    QWidget* hwndOwner = nullptr;
    int32_t hDC = 0;  // printer device context whose fonts are listed (CF_PRINTERFONTS)
    LogFont* lpLogFont = nullptr;
    int32_t iPointSize = 0;  // tenths of a point
    uint32_t Flags = 0;
    uint32_t rgbColors = 0;  // 0x00BBGGRR, with CF_EFFECTS
    uint16_t nFontType = 0;
    int32_t nSizeMin = 0;  // points, with CF_LIMITSIZE
    int32_t nSizeMax = 0;
};

struct FontDialogRequest {
    QWidget* owner = nullptr;
    std::string face;
    int32_t pointSizeTenths = 0;
    int32_t weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool effects = false;  // underline, strikeout and colour offered
    uint32_t color = 0;
    int32_t minSize = 0;  // points; 0: no limit
    int32_t maxSize = 0;
    uint32_t flags = 0;     // the record's flags as handed over
    int32_t printerDC = 0;  // the record's device context
};

struct FontDialogAnswer {
    bool accepted = false;
    std::string face;
    int32_t pointSizeTenths = 0;
    int32_t weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    uint32_t color = 0;
    uint32_t failure = 0;
};

class FontDialogBackend {
public:
    virtual ~FontDialogBackend() = default;
    virtual FontDialogAnswer Run(const FontDialogRequest& request) = 0;
};

std::shared_ptr<FontDialogBackend> SetFontDialogBackend(std::shared_ptr<FontDialogBackend> backend);
std::shared_ptr<FontDialogBackend> MakeQtFontDialogBackend();

// The screen's logical resolution in dots per inch (96 without a screen);
// LOGFONT heights are pixels at this resolution.
double ScreenDpiY();

// The face name field from text: cut to 31 bytes at a character boundary, NUL ended.
std::array<char, kFaceNameSize> FaceNameField(const std::string& face);

// 1 when the user chose a font; 0 when cancelled or failed. On 1 the LOGFONT,
// point size, colour and font type hold the choice.
int32_t ChooseFont(ChooseFontRecord& record);

}  // namespace sw::ui
