/*
 * Runs a command through the shell, collecting its output and then its exit status.
 */
#include "Command.h"

#include <sys/wait.h>

#include <cstdio>

namespace sw::testing {

CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[1 << 16];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, got);
    // Closed only after the output has ended: closing earlier could end the command with SIGPIPE.
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace sw::testing
