/*
 * Finds, opens and checks a shared object, then returns the table its entry point gives.
 * OpenModule takes the folder from ModuleFolder, and its failures go through Fail, which words
 * them with ModuleFailureText and does not return. A caller that gets a pointer back therefore has
 * a table with the expected layout number.
 */
#include "platform/modules/ModuleLoader.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/runtime/TemporaryFiles.h"

namespace sw::modules {
namespace {

std::string ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : program.parent_path().string();
}

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    const std::string text = ModuleFailureText(path, reason);
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, text.c_str());
    std::fflush(stderr);
    // Other threads may be reading pictures: end without running static
    // destructors under them, as the signal handler does.
    rt::RemoveTemporaryFiles();
    std::_Exit(1);
}

}  // namespace

std::string ModuleFolder() {
    const std::string installed = ProgramFolder() + "/" STILLWEAVE_MODULE_RELATIVE_DIR;
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) return installed;
    if (std::filesystem::is_directory(STILLWEAVE_MODULE_BUILD_DIR, error)) {
        return STILLWEAVE_MODULE_BUILD_DIR;
    }
    // With neither folder there, the installed path still goes back, so the failure message names
    // it.
    return installed;
}

std::string ModuleFailureText(const std::string& path, const std::string& reason) {
    return "the module " + path + " cannot be used: " + reason +
           ". It is part of Stillweave: reinstall Stillweave to put it back.";
}

const void* OpenModule(const char* fileName, const char* entry, uint32_t layout) {
    const std::string path = std::filesystem::path(ModuleFolder()).lexically_normal().string() +
                             "/" + fileName;
    // RTLD_NOW resolves the module's functions here, so a missing symbol fails at opening and not
    // in a later call. The handle is never closed, because the table and the functions it points
    // to live in the module.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = dlerror();
        std::string reason = error ? error : "it cannot be loaded";
        // The loader's text starts with the path, which the message names already.
        if (reason.rfind(path + ": ", 0) == 0) reason.erase(0, path.size() + 2);
        Fail(path, reason);
    }
    auto* table = reinterpret_cast<const void* (*)()>(dlsym(handle, entry));
    if (table == nullptr) Fail(path, std::string("it has no entry point ") + entry);
    const void* result = table();
    uint32_t found = 0;
    // Only these four bytes are read before the layouts are known to match, so the number has to
    // stay the table's first field.
    std::memcpy(&found, result, sizeof found);
    if (found != layout) Fail(path, "it was built for another version of the program");
    return result;
}

}  // namespace sw::modules
