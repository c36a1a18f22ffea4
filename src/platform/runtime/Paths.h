#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sw::rt {

// Attribute bits of a path, with the conventional values.
enum Attribute : uint32_t {
    kAttrReadOnly = 0x01,
    kAttrHidden = 0x02,
    kAttrSystem = 0x04,
    kAttrDirectory = 0x10,
};

// The attributes of a path; nullopt when it does not exist or cannot be read.
// A name beginning with a dot counts as hidden; anything but a regular file or
// directory (device, socket, fifo) counts as system.
std::optional<uint32_t> PathAttributes(const std::string& path);

// True for an existing directory; a trailing '/' is allowed. False for a
// file, for a missing path, an empty path and a path with '*' or '?'.
bool DirectoryExists(const std::string& path);

// True for an existing ordinary file that is neither hidden nor a directory;
// false for an empty path, wildcards and anything that fails.
bool FileExists(const std::string& path);

// The path with one '/' at its end, added when it has none.
std::string WithTrailingSlash(std::string path);

// The directory that holds the running executable, without a trailing '/'.
std::string AppPath();

// The run-time number for a file that could not be opened or created:
// path not found when its directory is missing, otherwise by errno.
int32_t NumberForOpenFailure(const std::string& path, int errnoValue);

}  // namespace sw::rt
