#pragma once

#include <string>
#include <string_view>

// Whole-file reads and writes for the palette files. Failures raise the run
// time's errors (file not found, path not found, permission denied, ...).
namespace sw::filebytes {

// The whole content of an ordinary file. Anything that is not an ordinary
// file (a directory, a device, a pipe) is refused, so the result is never
// larger than the file's own size.
std::string Read(const std::string& path);

// Writes the bytes as a new file that takes the path's place once complete
// and on the disk (a temporary file beside it, renamed; a link keeps its
// place and its target is replaced): a failed write loses nothing.
void Write(const std::string& path, std::string_view bytes);

}  // namespace sw::filebytes
