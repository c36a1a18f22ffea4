#pragma once

#include <string>

class QWidget;

namespace sw {

class cBrowseForFolder;

// The words for a path a dialog cannot hand over because it is longer than
// the system's path limit.
std::string PathTooLongText(const std::string& what);

// Right after a file dialog that chose nothing: when it failed because the
// chosen path does not fit, says so in a box (a silent cancel would leave the
// user wondering). True when it showed the box.
bool ShowFileDialogRefusal(QWidget* owner);

// After the folder browser gave no path: when a folder was chosen (it has a
// display name) but has no path that fits, says so in a box.
bool ShowFolderRefusal(QWidget* owner, const cBrowseForFolder& browser);

}  // namespace sw
