#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace sw::ui {

// Flags of the open and save records, with the platform's values.
enum OpenFileNameFlags : uint32_t {
    OFN_READONLY = 0x1,
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_ENABLEHOOK = 0x20,
    OFN_ENABLETEMPLATE = 0x40,
    OFN_ALLOWMULTISELECT = 0x200,
    OFN_FILEMUSTEXIST = 0x1000,
};

// The size the record's size field must hold.
inline constexpr uint32_t kOpenFileNameSize = 76;

// The open/save dialog record in its 8-bit form. Texts are UTF-8; buffers are
// strings of their stated size in bytes, their text ended by NUL.
struct OpenFileName {
    uint32_t lStructSize = 0;
    QWidget* hwndOwner = nullptr;
    std::string lpstrFilter;  // description NUL pattern NUL ... NUL
    uint32_t nFilterIndex = 0;
    std::string lpstrFile;  // in: initial name; out: the chosen path
    uint32_t nMaxFile = 0;
    std::string lpstrFileTitle;  // out: the chosen file's title
    uint32_t nMaxFileTitle = 0;
    std::string lpstrInitialDir;
    std::string lpstrTitle;
    uint32_t Flags = 0;
    std::string lpstrDefExt;
};

// Show the dialog through the installed backend. 1 when the user confirmed a
// file; 0 when cancelled or failed (CommDlgExtendedError tells which). On 1
// the file buffer holds the full path (with several files: the folder, NUL,
// each name, NUL, and a final NUL), the title buffer the title, the filter
// index the filter in use and Flags bit OFN_READONLY the read-only tick.
int32_t GetOpenFileName(OpenFileName& record);
int32_t GetSaveFileName(OpenFileName& record);

// The title of a path: its last component. 0 and the title in `buffer` (a
// string of `size` bytes); -1 for a name without a title (empty, ending in
// '/', holding wildcards); the size needed when `size` is too small.
int16_t GetFileTitle(const std::string& file, std::string& buffer, uint16_t size);

}  // namespace sw::ui
