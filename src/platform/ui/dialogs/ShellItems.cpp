/*
 * Turns paths and special-folder numbers into item identifiers, and identifiers back into paths.
 * Both ParseDisplayName and the special folders build their items through ItemForPath; the
 * computer is made directly, as it has no path.
 */
#include "platform/ui/dialogs/ShellItems.h"

#include <QStandardPaths>
#include <filesystem>

#include "platform/ui/dialogs/RecordText.h"

namespace sw::ui {
namespace fs = std::filesystem;
namespace {

std::string StandardPath(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location).toStdString();
}

ItemIdPtr SpecialItem(int32_t folder) {
    switch (folder) {
        case CSIDL_DESKTOP:
        case CSIDL_DESKTOPDIRECTORY: return ItemForPath(StandardPath(QStandardPaths::DesktopLocation));
        case CSIDL_PERSONAL: return ItemForPath(StandardPath(QStandardPaths::DocumentsLocation));
        case CSIDL_MYMUSIC: return ItemForPath(StandardPath(QStandardPaths::MusicLocation));
        case CSIDL_MYVIDEO: return ItemForPath(StandardPath(QStandardPaths::MoviesLocation));
        case CSIDL_MYPICTURES: return ItemForPath(StandardPath(QStandardPaths::PicturesLocation));
        case CSIDL_PROFILE: return ItemForPath(StandardPath(QStandardPaths::HomeLocation));
        case CSIDL_TEMP: return ItemForPath(StandardPath(QStandardPaths::TempLocation));
        case CSIDL_DRIVES: return std::make_unique<ItemIdList>(ItemIdList{"", "Computer", false});
        default: return nullptr;
    }
}

}  // namespace

ItemIdPtr ItemForPath(const std::string& fullPath) {
    fs::path path = fs::path(fullPath).lexically_normal();
    // The root's file name is empty too, so it is left out here and shown whole below. "/srv/a/"
    // shows as "a", while the stored path keeps its slash.
    if (path.filename().empty() && path != path.root_path()) path = path.parent_path();  // "a/b/" names b
    const std::string name = path == path.root_path() ? path.string() : path.filename().string();
    return std::make_unique<ItemIdList>(ItemIdList{fullPath, name, true});
}

int32_t ParseDisplayName(const std::string& path, ItemIdPtr& id) {
    // Cleared first, so that both error returns leave the caller without an old item.
    id.reset();
    if (path.empty() || fs::path(path).is_relative()) return E_INVALIDARG;
    std::error_code ec;
    // With an error code passed in, exists does not throw; a lookup that fails counts as not
    // found.
    if (!fs::exists(path, ec)) return HRESULT_FILE_NOT_FOUND;
    id = ItemForPath(path);
    return S_OK;
}

int32_t SHGetPathFromIDList(const ItemIdList* id, std::string& buffer) {
    if (!id || !id->fileSystem || id->path.empty()) return 0;
    // The NUL counts towards kMaxPath: a path of 4095 bytes fits, one of 4096 gives 0 and leaves
    // the buffer as it was.
    return WriteRecordText(buffer, kMaxPath, id->path) ? 1 : 0;
}

int32_t SHGetSpecialFolderLocation(QWidget* /*owner*/, int32_t folder, ItemIdPtr& id) {
    id = SpecialItem(folder);
    return id ? S_OK : E_INVALIDARG;
}

}  // namespace sw::ui
