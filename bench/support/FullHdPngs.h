#pragma once

#include <filesystem>

namespace sw::bench {

// A new folder under /tmp with `count` full-HD PNG pictures (0000.png on),
// each with detail enough that it compresses as a photograph would not
// trivially: copies of one picture, so making them takes no time to speak of.
std::filesystem::path MakeFullHdPngFolder(int count);

}  // namespace sw::bench
