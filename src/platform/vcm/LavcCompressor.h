#pragma once

#include "platform/vcm/Compressor.h"
#include "platform/vcm/LavcProfile.h"

namespace sw::vcm {

// A compressor backed by a libavcodec encoder. It takes the writer's
// bottom-up frames, turns them the right way up and into the encoder's pixel
// format, and asks the encoder itself whether a frame size can be encoded.
class LavcCompressor : public Compressor {
public:
    LavcCompressor(const LavcProfile& profile, const AVCodec* encoder);

    // The profile's compressor when this libavcodec has one of its encoders.
    static std::unique_ptr<Compressor> IfAvailable(const LavcProfile& profile);

    uint32_t Handler() const override;
    std::u16string Name() const override;
    std::u16string Description() const override;
    uint32_t Flags() const override;
    int32_t DefaultQuality() const override;
    int32_t DefaultKeyFrameRate() const override;
    int32_t SizeMultiple() const override;
    bool Accepts(const BITMAPINFOHEADER& input) const override;
    std::vector<uint8_t> OutputFormat(const InputFormat& input) const override;
    std::unique_ptr<CompressorSession> Begin(const InputFormat& input,
                                             const CompressSettings& settings) const override;

private:
    AVPixelFormat PixelFormatFor(uint16_t bitCount) const;
    CompressSettings Resolve(const CompressSettings& settings) const;

    const LavcProfile& profile_;
    const AVCodec* encoder_;
};

}  // namespace sw::vcm
