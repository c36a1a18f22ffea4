#include "platform/vcm/RleCompressor.h"

#include "platform/vcm/FourCCs.h"
#include "platform/vcm/Rle8Encoder.h"

namespace sw::vcm {
namespace {

class RleSession : public CompressorSession {
public:
    explicit RleSession(const InputFormat& input) : input_(input) {}

    bool Compress(const uint8_t* frame, bool, Packet& packet) override {
        EncodeRle8(frame, input_.width, input_.height, input_.stride, packet.data);
        packet.key = true;
        return true;
    }

private:
    InputFormat input_;
};

}  // namespace

uint32_t RleCompressor::Handler() const { return MakeCode("MRLE"); }
std::u16string RleCompressor::Name() const { return u"MS-RLE"; }
std::u16string RleCompressor::Description() const { return u"Microsoft RLE"; }

bool RleCompressor::Accepts(const BITMAPINFOHEADER& input) const {
    return input.biBitCount == 8 && IsUncompressedLayout(input);
}

std::vector<uint8_t> RleCompressor::OutputFormat(const InputFormat& input) const {
    const std::vector<uint8_t> palette = PaletteBytes(input);
    return MakeOutputFormat(input, BI_RLE8, 8, uint32_t(input.frameBytes), palette.data(),
                            palette.size());
}

std::unique_ptr<CompressorSession> RleCompressor::Begin(const InputFormat& input,
                                                        const CompressSettings&) const {
    return std::make_unique<RleSession>(input);
}

}  // namespace sw::vcm
