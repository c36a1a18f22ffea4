#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/CliOptions.h"
#include "platform/runtime/TemporaryFiles.h"

namespace sw::cli {

// Empty when the movie may be written to `output`, otherwise why not. A file
// already there (anything but a directory) is replaced with Always and kept
// with Never. With Ask, when `canAsk`, the question
// "<output> exists. Replace it? [y/N] " goes to `prompt` and an answer of y or
// yes (any letter case) read from `answers` replaces it; without a way to ask
// the file is kept. Standard output ("-") is never asked about.
std::string OverwriteRefusal(const std::string& output, CliOptions::Overwrite policy, bool canAsk,
                             std::istream& answers, std::ostream& prompt);

// A movie for standard output is written to a temporary file first, because
// an AVI is complete only when its headers are rewritten at the end, and is
// copied out once the run has succeeded. The file is removed on destruction.
class TemporaryMovie {
  public:
    // An empty new file in $TMPDIR (or /tmp); Path() is empty when that
    // failed, and Failure() says where and why.
    TemporaryMovie();
    ~TemporaryMovie();
    TemporaryMovie(const TemporaryMovie&) = delete;
    TemporaryMovie& operator=(const TemporaryMovie&) = delete;

    const std::string& Path() const { return path_; }
    const std::string& Failure() const { return failure_; }

    // Copies the whole file to the descriptor; empty, or the system's text for
    // what failed.
    std::string CopyTo(int descriptor) const;

  private:
    std::string path_;
    std::string failure_;
    std::optional<rt::TemporaryFileNote> note_;  // removed by a signal that ends the program
};

}  // namespace sw::cli
