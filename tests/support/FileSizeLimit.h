#pragma once

#include <sys/resource.h>

namespace sw::testing {

// While it lives, this process may make no file larger than `bytes`, as on a
// full disk: writes past the limit fail with EFBIG (SIGXFSZ is ignored
// meanwhile, so they fail instead of ending the process).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*handler_)(int) = nullptr;
};

}  // namespace sw::testing
