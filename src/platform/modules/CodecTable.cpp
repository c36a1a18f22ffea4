/*
 * Builds the one table through which callers reach the libavcodec compressors, the encoder lookup
 * and the container file.
 */
#include "platform/modules/CodecModule.h"

#include "platform/vcm/LavcCompressor.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace sw::modules {
namespace {

std::vector<std::unique_ptr<vcm::Compressor>> LavcCompressors() {
    std::vector<std::unique_ptr<vcm::Compressor>> compressors;
    for (const vcm::LavcProfile& profile : vcm::LavcProfiles()) {
        if (auto compressor = vcm::LavcCompressor::IfAvailable(profile)) {
            compressors.push_back(std::move(compressor));
        }
    }
    return compressors;
}

const char* AvailableEncoder(const container::CodecInfo& codec) {
    for (const char* encoder : codec.encoders) {
        // The codec's own list sets the order of preference: the first name libavcodec knows is
        // returned.
        if (avcodec_find_encoder_by_name(encoder)) return encoder;
    }
    return nullptr;
}

std::unique_ptr<container::ContainerFile> NewContainerFile() {
    return std::make_unique<container::ContainerFile>();
}

}  // namespace

const CodecModule& CodecTable() {
    // The initialisers are positional and must keep the order of CodecModule's fields.
    static const CodecModule table{CodecModule::kLayout, LavcCompressors, AvailableEncoder,
                                   NewContainerFile};
    return table;
}

}  // namespace sw::modules
