/*
 * Finds an input that is the same file as the output by comparing what stat reports, not the
 * paths' text.
 */
#include "platform/runtime/SameFile.h"

#include <sys/stat.h>

namespace sw::rt {

std::optional<std::string> InputAtOutput(const std::string& output,
                                         const std::vector<std::string>& inputs) {
    struct stat target{};
    if (output.empty() || ::stat(output.c_str(), &target) != 0) {
        return std::nullopt;
    }
    for (const std::string& input : inputs) {
        struct stat candidate{};
        // Inode numbers are unique only within a device, so both must agree. Inputs that stat
        // cannot reach are passed over.
        if (!input.empty() && ::stat(input.c_str(), &candidate) == 0 &&
            candidate.st_dev == target.st_dev && candidate.st_ino == target.st_ino) {
            return input;
        }
    }
    return std::nullopt;
}

}  // namespace sw::rt
