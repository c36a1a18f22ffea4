#pragma once

#include <cstddef>

namespace sw::fileread {

// Copies from memory mapped from a file. A file that another program
// shortens while it is mapped makes the kernel raise SIGBUS at the first
// page past its new end; during this copy that signal ends the copy instead
// of the program. A SIGBUS anywhere else reaches the handler that was there
// before (by default, the end of the program). False when the file shrank.
bool CopyFromMapping(void* to, const void* from, size_t bytes);

}  // namespace sw::fileread
