#pragma once

#include "platform/vcm/Compressor.h"

namespace sw::vcm {

// "MJPG": every frame a complete baseline JPEG with 4:2:0 chroma, made by
// libjpeg-turbo straight from the writer's bottom-up BGR rows (colour
// conversion, down-sampling, DCT and Huffman coding in one SIMD pass), a frame
// per core at once.
class JpegCompressor : public Compressor {
public:
    uint32_t Handler() const override;
    std::u16string Name() const override;
    std::u16string Description() const override;
    uint32_t Flags() const override;
    int32_t DefaultQuality() const override;
    int32_t DefaultKeyFrameRate() const override;
    bool Accepts(const BITMAPINFOHEADER& input) const override;
    std::vector<uint8_t> OutputFormat(const InputFormat& input) const override;
    std::unique_ptr<CompressorSession> Begin(const InputFormat& input,
                                             const CompressSettings& settings) const override;
};

// The JPEG quality (1 to 100) for a compressor quality (1 to 10000; 0 or out
// of range: the default).
int JpegQualityFor(int32_t quality);

}  // namespace sw::vcm
