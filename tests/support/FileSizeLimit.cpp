/*
 * Swaps the soft file size limit and the SIGXFSZ handler, and restores both on destruction.
 */
#include "FileSizeLimit.h"

#include <csignal>

namespace sw::testing {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit is kept: once lowered, an unprivileged process could not raise it again.
    const rlimit limit{bytes, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
}

}  // namespace sw::testing
