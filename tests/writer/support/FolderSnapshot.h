#pragma once

#include <map>
#include <string>

namespace sw::testing {

// Every entry under a folder (hidden ones too), by relative path, with a
// regular file's bytes, a link's target or "<dir>": comparing two snapshots
// shows any file changed, added or left behind.
using FolderSnapshot = std::map<std::string, std::string>;
FolderSnapshot SnapshotOf(const std::string& folder);

// The names of the entries of one folder that begin with a dot.
std::map<std::string, std::string> HiddenFilesIn(const std::string& folder);

}  // namespace sw::testing
