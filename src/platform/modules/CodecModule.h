#pragma once

// The codec module: the compressors and containers that run on libavcodec
// and libavformat. The command line opens it as a shared object the first
// time a movie needs one of them, so a run that needs neither never loads
// those libraries; the wizard and the tests link the same code in.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/container/ContainerFile.h"
#include "platform/container/Formats.h"
#include "platform/vcm/Compressor.h"

namespace sw::modules {

struct CodecModule {
    // Changes whenever this table's layout or meaning does: a module left
    // from another build is refused rather than called.
    static constexpr uint32_t kLayout = 2;
    uint32_t layout = kLayout;
    // The libavcodec compressors this machine has, in the order they are
    // installed.
    std::vector<std::unique_ptr<vcm::Compressor>> (*compressors)() = nullptr;
    // The encoder this system's libavcodec has for the codec; null when none.
    const char* (*availableEncoder)(const container::CodecInfo& codec) = nullptr;
    std::unique_ptr<container::ContainerFile> (*newContainerFile)() = nullptr;
};

// The module, opened on first use. Where it is loaded and cannot be, the
// program names the file and the reason and ends with status 1.
const CodecModule& Codecs();

// The table as the module's own code fills it (inside the module, or linked
// into a program).
const CodecModule& CodecTable();

}  // namespace sw::modules
