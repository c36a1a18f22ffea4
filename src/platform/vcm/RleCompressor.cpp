/*
 * Compresses 8-bit frames to BI_RLE8, one packet per frame. Begin settles the key-frame interval
 * and makes a session, whose Compress then codes each frame either whole or as the changes since
 * the frame before it. Frames must therefore come in display order, and a delta packet means
 * nothing without the packets back to its key frame.
 */
#include "platform/vcm/RleCompressor.h"

#include "platform/vcm/FourCCs.h"
#include "platform/vcm/Rle8Encoder.h"

namespace sw::vcm {
namespace {

// One key frame a second at 25 frames a second.
constexpr int32_t kDefaultKeyFrameRate = 25;

// Key frames at the set interval, delta frames over the previous frame in
// between.
class RleSession : public CompressorSession {
public:
    RleSession(const InputFormat& input, int32_t keyFrameEvery)
        : input_(input), keyFrameEvery_(keyFrameEvery) {}

    bool Compress(const uint8_t* frame, bool forceKey, std::deque<Packet>& done) override {
        Packet& packet = done.emplace_back();
        // The first frame has nothing to be compared with, so it is a key frame. With an interval
        // of 25, frames 1 to 24 raise sinceKey_ to 24, and frame 25 is a key frame again; an
        // interval of 1 makes every frame one.
        packet.key = forceKey || previous_.empty() || sinceKey_ + 1 >= keyFrameEvery_;
        if (packet.key) {
            EncodeRle8(frame, input_.width, input_.height, input_.stride, packet.data);
            sinceKey_ = 0;
        } else {
            EncodeRle8Delta(frame, previous_.data(), input_.width, input_.height, input_.stride,
                            packet.data);
            ++sinceKey_;
        }
        // Copied only after encoding, since the delta reads the old picture.
        previous_.assign(frame, frame + input_.frameBytes);
        return true;
    }

private:
    InputFormat input_;
    int32_t keyFrameEvery_;
    int32_t sinceKey_ = 0;
    std::vector<uint8_t> previous_;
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

int32_t RleCompressor::DefaultKeyFrameRate() const { return kDefaultKeyFrameRate; }

std::unique_ptr<CompressorSession> RleCompressor::Begin(const InputFormat& input,
                                                        const CompressSettings& settings) const {
    // A zero or negative interval selects the default.
    const int32_t every =
        settings.keyFrameEvery > 0 ? settings.keyFrameEvery : kDefaultKeyFrameRate;
    return std::make_unique<RleSession>(input, every);
}

}  // namespace sw::vcm
