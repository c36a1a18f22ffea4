#pragma once

#include <filesystem>
#include <string>

namespace sw::testing {

// A fresh empty folder under $TMPDIR (or /tmp), named after `hint`; it stays
// until the caller removes it.
std::string MakeTempDirectory(const std::string& hint);

// A fresh folder for one test's files, removed with everything in it by the
// destructor.
class TempFolder {
public:
    explicit TempFolder(const std::string& hint = "test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of a file in the folder; `folder / "name"` says the same inline.
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::string operator/(const std::string& name) const { return File(name); }
    // Writes the bytes as the named file; its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // The named file's bytes; empty when it cannot be read.
    std::string ReadBytes(const std::string& name) const;

private:
    std::filesystem::path path_;
};

}  // namespace sw::testing
