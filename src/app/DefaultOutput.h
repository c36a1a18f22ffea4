#pragma once

#include <string>

namespace sw {

// The output file the wizard starts with: Images/Orvalis.AVI beside the
// program when that folder exists and can be written (a program run from its
// own folder); otherwise Orvalis.AVI in the Videos folder, or in the home
// folder when there is no Videos folder, so an installed program's first
// movie does not fail in a system folder.
std::string DefaultOutputFile(const std::string& appPath, const std::string& videosFolder,
                              const std::string& homeFolder);

// The same, for this user and this program.
std::string DefaultOutputFile();

}  // namespace sw
