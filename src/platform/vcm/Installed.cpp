/*
 * Keeps the lists of video compressors and looks them up by handler code. Each list is built on
 * first use and kept for the life of the process, so the raw pointers handed out stay valid.
 * FindCompressor tries the built-in list and turns to the module's list only after a miss.
 * BuiltInManager shows the built-in list alone through the CompressorManager interface and leaves
 * the handles to the IC functions.
 */
#include "platform/vcm/Installed.h"

#include "platform/modules/CodecModule.h"
#include "platform/vcm/DibCompressor.h"
#include "platform/vcm/FourCCs.h"
#include "platform/vcm/JpegCompressor.h"
#include "platform/vcm/RleCompressor.h"

namespace sw::vcm {
namespace {

// Splits the built-in list: entries 0 and 1 go before the module's compressors, the rest after
// them. It must change together with the order in InstallBuiltIns, and the list must hold at least
// this many, since the loops up to it index without a check.
constexpr size_t kBuiltInsBeforeModule = 2;

std::vector<std::unique_ptr<Compressor>> InstallBuiltIns() {
    std::vector<std::unique_ptr<Compressor>> compressors;
    compressors.push_back(std::make_unique<RleCompressor>());
    compressors.push_back(std::make_unique<JpegCompressor>());
    compressors.push_back(std::make_unique<DibCompressor>());
    return compressors;
}

// Joins the lists as pointers only; the compressors stay owned by the two lists. Building it asks
// for the module's compressors, so a caller that must not open the module uses BuiltInCompressors
// instead.
std::vector<const Compressor*> InstallAll() {
    const auto& builtIn = BuiltInCompressors();
    std::vector<const Compressor*> all;
    for (size_t i = 0; i < kBuiltInsBeforeModule; ++i) all.push_back(builtIn[i].get());
    for (const auto& compressor : ModuleCompressors()) all.push_back(compressor.get());
    for (size_t i = kBuiltInsBeforeModule; i < builtIn.size(); ++i) all.push_back(builtIn[i].get());
    return all;
}

// The first match wins, so of two compressors with the same folded code the later one is not
// reachable here.
const Compressor* FindIn(const std::vector<std::unique_ptr<Compressor>>& compressors,
                         uint32_t handler) {
    for (const auto& compressor : compressors) {
        if (FoldCase(compressor->Handler()) == FoldCase(handler)) return compressor.get();
    }
    return nullptr;
}

// Enumerates and locates among the built-in compressors; opening, asking
// and closing go to the compressor manager as usual.
class BuiltInManager : public CompressorManager {
public:
    // The index counts built-in compressors only. The details come through a handle opened for the
    // query and closed again before returning; 0 means the index is past the end or no handle
    // could be opened.
    int32_t Info(uint32_t fccType, uint32_t index, ICINFO* info) override {
        const auto& builtIn = BuiltInCompressors();
        if (index >= builtIn.size()) return 0;
        const uint32_t handler = builtIn[index]->Handler();
        const HIC hic = ICOpen(fccType, handler, ICMODE_QUERY);
        if (!hic.value) return 0;
        ICGetInfo(hic, info, sizeof *info);
        ICClose(hic);
        return 1;
    }
    HIC Open(uint32_t fccType, uint32_t fccHandler, uint32_t mode) override {
        return ICOpen(fccType, fccHandler, mode);
    }
    int32_t GetInfo(HIC hic, ICINFO* info, uint32_t cb) override { return ICGetInfo(hic, info, cb); }
    // A handler of 0 matches any code, so the first compressor in list order that accepts the
    // input is opened. A named one must accept the input as well. The wanted output format plays
    // no part in the choice.
    HIC Locate(uint32_t fccType, uint32_t fccHandler, const BITMAPINFOHEADER* input,
               const BITMAPINFOHEADER*, uint32_t mode) override {
        if (input == nullptr) return HIC{};
        for (const auto& compressor : BuiltInCompressors()) {
            const bool named = fccHandler == 0 || FoldCase(compressor->Handler()) == FoldCase(fccHandler);
            if (named && compressor->Accepts(*input)) {
                return ICOpen(fccType, compressor->Handler(), mode);
            }
        }
        return HIC{};
    }
    int32_t Close(HIC hic) override { return ICClose(hic); }
    int32_t SizeMultiple(HIC hic) override { return ICGetSizeMultiple(hic); }
    int32_t DefaultQuality(HIC hic) override { return ICGetDefaultQuality(hic); }
};

}  // namespace

const std::vector<std::unique_ptr<Compressor>>& BuiltInCompressors() {
    // Never destroyed: streams released during shutdown may still use them.
    static const auto* compressors = new std::vector<std::unique_ptr<Compressor>>(InstallBuiltIns());
    return *compressors;
}

const Compressor* FindBuiltIn(uint32_t handler) { return FindIn(BuiltInCompressors(), handler); }

size_t BuiltInsBeforeModule() { return kBuiltInsBeforeModule; }

const std::vector<std::unique_ptr<Compressor>>& ModuleCompressors() {
    // The first call reaches the codec module; later calls reuse the list. Initialising a local
    // static runs once even when several threads arrive together.
    static const auto* compressors =
        new std::vector<std::unique_ptr<Compressor>>(modules::Codecs().compressors());
    return *compressors;
}

const std::vector<const Compressor*>& InstalledCompressors() {
    static const auto* compressors = new std::vector<const Compressor*>(InstallAll());
    return *compressors;
}

const Compressor* FindCompressor(uint32_t handler) {
    if (const Compressor* builtIn = FindBuiltIn(handler)) return builtIn;
    return FindIn(ModuleCompressors(), handler);
}

CompressorManager& BuiltInCompressorManager() {
    static BuiltInManager manager;
    return manager;
}

}  // namespace sw::vcm
