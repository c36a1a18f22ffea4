#pragma once

#include <string>

namespace sw::testing {

// A shell command's standard output and its exit status (-1 when it did not
// exit normally or could not start).
struct CommandResult {
    int status = -1;
    std::string out;
};
CommandResult RunCommand(const std::string& command);

}  // namespace sw::testing
