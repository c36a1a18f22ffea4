#pragma once

#include <string>

namespace sw::rt {

// The temporary files a program has open, noted so that a signal handler
// that ends the program at once can remove them: nothing half-made stays
// behind. Noting and forgetting are for ordinary code; RemoveTemporaryFiles
// is async-signal-safe. At most a few files are noted at a time; a path that
// finds no room, or is longer than the system's path limit, is not noted.
class TemporaryFileNote {
  public:
    explicit TemporaryFileNote(const std::string& path);
    ~TemporaryFileNote();
    TemporaryFileNote(const TemporaryFileNote&) = delete;
    TemporaryFileNote& operator=(const TemporaryFileNote&) = delete;

  private:
    int slot_ = -1;
};

// Unlinks every noted file; safe inside a signal handler.
void RemoveTemporaryFiles();

}  // namespace sw::rt
