/*
 * Reads a folder into maps that tests can compare, either the whole tree with its contents or just
 * the dot names at its top.
 */
#include "FolderSnapshot.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace sw::testing {

namespace fs = std::filesystem;

FolderSnapshot SnapshotOf(const std::string& folder) {
    FolderSnapshot snapshot;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // Links are tested first because is_directory follows them: a link to a folder would
        // otherwise be recorded as "<dir>" and its target lost.
        if (entry.is_symlink()) {
            snapshot[name] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            snapshot[name] = "<dir>";
        } else {
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << file.rdbuf();
            snapshot[name] = bytes.str();
        }
    }
    return snapshot;
}

// Looks at one level only and maps each name to its path; folders count too.
std::map<std::string, std::string> HiddenFilesIn(const std::string& folder) {
    std::map<std::string, std::string> hidden;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.') hidden[name] = entry.path().string();
    }
    return hidden;
}

}  // namespace sw::testing
