#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sw {

// What the wizard was asked for on its command line (after Qt took its own
// options): help, the version, or a folder or picture to start with.
struct StartupArguments {
    bool help = false;
    bool version = false;
    bool resetSettings = false;  // forget the remembered choices first
    std::optional<std::string> source;  // a directory or a picture, as given
    std::string error;                  // set when the arguments make no sense
};

// Reads the arguments that follow the program's name.
StartupArguments ParseStartupArguments(const std::vector<std::string>& arguments);

// The text --help prints.
std::string StartupHelpText();

}  // namespace sw
