#include "platform/vcm/Installed.h"

#include "platform/vcm/DibCompressor.h"
#include "platform/vcm/FourCCs.h"
#include "platform/vcm/JpegCompressor.h"
#include "platform/vcm/LavcCompressor.h"
#include "platform/vcm/RleCompressor.h"

namespace sw::vcm {
namespace {

std::vector<std::unique_ptr<Compressor>> Install() {
    std::vector<std::unique_ptr<Compressor>> compressors;
    compressors.push_back(std::make_unique<RleCompressor>());
    compressors.push_back(std::make_unique<JpegCompressor>());
    for (const LavcProfile& profile : LavcProfiles()) {
        if (auto compressor = LavcCompressor::IfAvailable(profile)) {
            compressors.push_back(std::move(compressor));
        }
    }
    compressors.push_back(std::make_unique<DibCompressor>());
    return compressors;
}

}  // namespace

const std::vector<std::unique_ptr<Compressor>>& InstalledCompressors() {
    // Never destroyed: streams released during shutdown may still use them.
    static const auto* compressors = new std::vector<std::unique_ptr<Compressor>>(Install());
    return *compressors;
}

const Compressor* FindCompressor(uint32_t handler) {
    for (const auto& compressor : InstalledCompressors()) {
        if (FoldCase(compressor->Handler()) == FoldCase(handler)) {
            return compressor.get();
        }
    }
    return nullptr;
}

}  // namespace sw::vcm
