#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialogs/FileDialogBackend.h"

namespace sw::ui {

// A record's filter list: description NUL pattern NUL ..., ended by an empty
// description (two NULs). Reading stops at the first empty description or a
// description without its pattern.
std::vector<FileFilter> ParseFilterList(std::string_view list);

// The patterns of one filter entry, blanks trimmed, empty ones dropped.
std::vector<std::string> SplitPatterns(std::string_view pattern);

}  // namespace sw::ui
