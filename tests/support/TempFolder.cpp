/*
 * Creates uniquely named folders for tests and deletes them again, with helpers that write and
 * read whole files inside. The folder's path is set once in the constructor, and each file name is
 * joined to it.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sw::testing {

std::string MakeTempDirectory(const std::string& hint) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/sw-" + hint + "-XXXXXX";
    // mkdtemp replaces the six X's in place, so pattern holds the real path once it succeeds.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
    return pattern;
}

TempFolder::TempFolder(const std::string& hint) : path_(MakeTempDirectory(hint)) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the caller gets the path.
    std::ofstream(File(name), std::ios::binary) << bytes;
    return File(name);
}

std::string TempFolder::ReadBytes(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace sw::testing
