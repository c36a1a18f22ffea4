#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/cVideoHandler.h"
#include "platform/vcm/Vcm.h"

namespace sw {

// The video compressors installed when the catalogue is made, in the order
// the compressor manager enumerates them, and the manager's suggestion for
// plain 8-bit or 24-bit frames. Filled once; never changes afterwards. Names
// and descriptions come from the manager in UTF-16 and are kept as UTF-8.
class cVideoHandlers {
public:
    // The manager is the platform's unless a test brings its own.
    explicit cVideoHandlers(vcm::CompressorManager& manager = vcm::SystemCompressorManager());

    int32_t HandlerCount() const { return int32_t(handlers_.size()); }
    // The entry at 1 to HandlerCount (shared); out of range raises the run
    // time's subscript-out-of-range error.
    std::shared_ptr<cVideoHandler> Handler(int32_t Index) const;
    // The position of the last entry with exactly that code, or 0.
    int32_t IndexForFourCC(int32_t lFourCC) const;
    // The code of the compressor the manager picks for uncompressed frames of
    // that depth (8, or 24 for any other value), or 0 when it finds none.
    int32_t SuggestedVideoHandlerFourCC(int32_t bitsPerPixel) const;
    // Whether the compressor with that code takes plain frames of that depth
    // (8 or 24), asked of the manager for the depth alone, so that a choice
    // it would refuse at Create is known while the user chooses.
    bool TakesDepth(int32_t lFourCC, int32_t bitsPerPixel) const;

    // The compressor's size rule: frame sides must be multiples of this (1
    // for any size, 2 for even sizes); 1 for a code no compressor has.
    int32_t SizeMultiple(int32_t lFourCC) const;
    // The quality (1 to 100, higher is better) the compressor works at by
    // default, for one that takes a quality; 0 for one that takes none.
    int32_t DefaultQuality(int32_t lFourCC) const;

    std::string FourCCToString(int32_t lFourCC) const;
    int32_t FourCCFromString(std::string_view sString) const;

private:
    void LoadHandlers();

    vcm::CompressorManager& manager_;
    std::vector<std::shared_ptr<cVideoHandler>> handlers_;
};

}  // namespace sw
