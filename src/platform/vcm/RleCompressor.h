#pragma once

#include "platform/vcm/Compressor.h"

namespace sw::vcm {

// "MRLE": run-length encoding of 8-bit frames (BI_RLE8); between key frames,
// delta frames carry only what changed.
class RleCompressor : public Compressor {
public:
    uint32_t Handler() const override;
    std::u16string Name() const override;
    std::u16string Description() const override;
    int32_t DefaultKeyFrameRate() const override;
    bool Accepts(const BITMAPINFOHEADER& input) const override;
    std::vector<uint8_t> OutputFormat(const InputFormat& input) const override;
    std::unique_ptr<CompressorSession> Begin(const InputFormat& input,
                                             const CompressSettings& settings) const override;
};

}  // namespace sw::vcm
