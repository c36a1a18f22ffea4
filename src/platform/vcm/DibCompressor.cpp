/*
 * Offers uncompressed frames through the same interface as the real encoders. The output format
 * repeats the input's depth and size, with the colour table added for 8 bits, and the session
 * copies each frame into a packet of its own.
 */
#include "platform/vcm/DibCompressor.h"

#include "platform/vcm/FourCCs.h"

namespace sw::vcm {
namespace {

class CopySession : public CompressorSession {
public:
    explicit CopySession(size_t frameBytes) : frameBytes_(frameBytes) {}

    bool Compress(const uint8_t* frame, bool, std::deque<Packet>& done) override {
        Packet& packet = done.emplace_back();
        packet.data.assign(frame, frame + frameBytes_);
        // Each packet is a whole frame that needs no earlier one, so the request for a key frame
        // can be ignored.
        packet.key = true;
        return true;
    }

private:
    size_t frameBytes_;
};

}  // namespace

uint32_t DibCompressor::Handler() const { return kFourCCDib; }
std::u16string DibCompressor::Name() const { return u"DIB"; }
std::u16string DibCompressor::Description() const { return u"Full Frames (Uncompressed)"; }

bool DibCompressor::Accepts(const BITMAPINFOHEADER& input) const {
    return IsUncompressedLayout(input);
}

std::vector<uint8_t> DibCompressor::OutputFormat(const InputFormat& input) const {
    const std::vector<uint8_t> palette =
        input.bitCount == 8 ? PaletteBytes(input) : std::vector<uint8_t>{};
    // For 24 bits the palette is empty and adds nothing. The local vector lives until
    // MakeOutputFormat has copied it.
    return MakeOutputFormat(input, BI_RGB, input.bitCount, uint32_t(input.frameBytes),
                            palette.data(), palette.size());
}

std::unique_ptr<CompressorSession> DibCompressor::Begin(const InputFormat& input,
                                                        const CompressSettings&) const {
    return std::make_unique<CopySession>(input.frameBytes);
}

}  // namespace sw::vcm
