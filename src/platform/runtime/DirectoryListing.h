#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sw::rt {

enum class ListFilter {
    OrdinaryFiles,       // no directories, no hidden (dot) files
    FilesAndDirectories  // ordinary files and directories
};

// The names in a directory that match a pattern (`*` and `?`, without regard
// to letter case), in natural order. `pathWithPattern` is "dir/pattern"; with
// no `/` the pattern is looked for in the current directory. A missing or
// unreadable directory, or an empty pattern, gives no names.
std::vector<std::string> ListDirectory(const std::string& pathWithPattern, ListFilter filter);

// Case-insensitive wildcard match of a whole name (ASCII letters fold).
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Natural order: runs of digits compare by value, the rest without regard to
// case, so "frame2" sorts before "frame10". Ties fall back to the plain bytes
// so the order is total.
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace sw::rt
