#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sw::rt {

// The first of `inputs` that is the very file `output` names: the same device
// and inode once symbolic links are followed, so another spelling of the path,
// a link or a hard link is caught. Nullopt when none is, and when the output
// does not exist yet. Every input form of a run (listed pictures, a strip, a
// palette file, named files) goes through this one check before anything is
// opened for writing.
std::optional<std::string> InputAtOutput(const std::string& output,
                                         const std::vector<std::string>& inputs);

}  // namespace sw::rt
