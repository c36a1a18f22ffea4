#pragma once

#include <optional>
#include <string>

#include "platform/runtime/TemporaryFiles.h"

namespace sw::avifile {

// A new file that takes the place of the one at its path only once it is
// complete. It is written as a hidden temporary file (".NAME.stillweave-XXXXXX.tmp")
// in the folder of the file the path finally names, symbolic links followed,
// so the last step is a rename within one file system, a link stays a link and
// its target is what gets replaced. Until then the path keeps what it held.
// A path that names a device or a pipe is written in place: nothing can be
// renamed over it.
class ReplacingFile {
public:
    ReplacingFile() = default;
    // Removes a temporary file that was never put in place.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Opens the file to write and returns its descriptor, or -1 (errno says
    // why). A folder, an existing file that may not be written, or a folder
    // in which no file can be made fail here, before anything is written.
    int Open(const char* path);

    // Once the descriptor is flushed to the disk and closed: renames the
    // temporary file over the target and flushes the folder, so the new name
    // survives a crash. On failure the temporary file is removed.
    bool PutInPlace();
    // Removes the temporary file; the target keeps what it held.
    void Remove();

    // Where the new file is written; empty once it is in place or removed.
    const std::string& TemporaryPath() const { return temporary_; }

private:
    int OpenBeside(const std::string& target);

    std::string target_;
    std::string temporary_;
    std::optional<rt::TemporaryFileNote> note_;  // removed by a signal that ends the program
};

// Flushes the folder holding the path to the disk: a rename in it is kept.
void SyncFolderOf(const std::string& path);

}  // namespace sw::avifile
