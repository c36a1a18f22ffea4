#pragma once

#include <string>

namespace sw {
class cVideoHandlers;
}

namespace sw::cli {

// One line per installed compressor, in the catalogue's order: its FourCC's
// four characters, the depths it takes ("8", "24" or "8,24"; empty when it
// takes neither), its name and its description, separated by tabs.
std::string CodecListing(const cVideoHandlers& handlers);

}  // namespace sw::cli
