#pragma once

// Opens the program's modules: shared objects installed beside it that hold
// the code which needs large libraries (libavcodec, Qt), so a run loads them
// only when it needs them.

#include <cstdint>
#include <string>

namespace sw::modules {

// Where the modules are: the installed folder relative to the program
// (/proc/self/exe) when it exists, else the build tree's module folder.
std::string ModuleFolder();

// How a module that cannot be used is reported: the file, the reason and
// what to do.
std::string ModuleFailureText(const std::string& path, const std::string& reason);

// Opens `fileName` in the module folder and returns the table its entry
// point gives, whose first field is its layout number. A module that is
// missing, cannot be loaded, has no such entry or another layout ends the
// program: its message on standard error, the temporary files removed,
// status 1.
const void* OpenModule(const char* fileName, const char* entry, uint32_t layout);

template <typename Table>
const Table& LoadModule(const char* fileName, const char* entry) {
    return *static_cast<const Table*>(OpenModule(fileName, entry, Table::kLayout));
}

}  // namespace sw::modules
