#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QWidget;

namespace sw::ui {

// The shell's name for an item: a folder with its path, or a virtual item
// (such as the computer) that has a display name but no file-system path.
struct ItemIdList {
    std::string path;
    std::string displayName;
    bool fileSystem = true;
};

// Identifiers are owned values: the owner's scope releases them.
using ItemIdPtr = std::unique_ptr<ItemIdList>;

inline constexpr int32_t S_OK = 0;
inline constexpr int32_t E_INVALIDARG = static_cast<int32_t>(0x80070057u);
inline constexpr int32_t HRESULT_FILE_NOT_FOUND = static_cast<int32_t>(0x80070002u);

// Special folders by their platform numbers. Temp has no platform number;
// it takes one past the platform's range.
enum SpecialFolder : int32_t {
    CSIDL_DESKTOP = 0x0000,
    CSIDL_PERSONAL = 0x0005,  // documents
    CSIDL_MYMUSIC = 0x000D,
    CSIDL_MYVIDEO = 0x000E,
    CSIDL_DESKTOPDIRECTORY = 0x0010,
    CSIDL_DRIVES = 0x0011,  // the computer: a virtual item
    CSIDL_MYPICTURES = 0x0027,
    CSIDL_PROFILE = 0x0028,  // home
    CSIDL_TEMP = 0x0100,
};

// The item for an absolute path, as it is, with the path's last name shown.
ItemIdPtr ItemForPath(const std::string& fullPath);

// An existing absolute path parsed into an identifier. S_OK and `id` set; a
// relative path gives E_INVALIDARG and a missing one HRESULT_FILE_NOT_FOUND,
// each with `id` empty.
int32_t ParseDisplayName(const std::string& path, ItemIdPtr& id);

// 1 and the path in `buffer` (a string of 260 bytes, NUL ended) when the item
// has a file-system path that fits; 0 otherwise.
int32_t SHGetPathFromIDList(const ItemIdList* id, std::string& buffer);

// The identifier of a special folder; E_INVALIDARG for an unknown number.
int32_t SHGetSpecialFolderLocation(QWidget* owner, int32_t folder, ItemIdPtr& id);

}  // namespace sw::ui
