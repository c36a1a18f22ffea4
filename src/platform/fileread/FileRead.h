#pragma once

#include <cstddef>

namespace sw::fileread {

// Reads the first `bytes` bytes of the open regular file `fd` into `to`.
// A large file is copied out of a mapping of it: the kernel's read() copies
// page by page, about four times the time of one copy from the mapped
// pages (a full-HD bitmap: 2.6 against 0.7 ms). False, with errno set, when
// the file cannot be read, ends early, or shrinks while it is copied (EIO).
bool ReadFileStart(int fd, void* to, size_t bytes);

}  // namespace sw::fileread
