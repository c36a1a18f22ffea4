/*
 * Describes the Motion JPEG compressor and starts its sessions; the encoding itself is left to
 * JpegSession. It takes 24-bit frames only, and OutputFormat and Begin check the depth again, so
 * they also hold without a call to Accepts first.
 */
#include "platform/vcm/JpegCompressor.h"

#include <algorithm>
#include <cmath>

#include "platform/vcm/FourCCs.h"
#include "platform/vcm/JpegSession.h"

namespace sw::vcm {
namespace {

constexpr int32_t kDefaultQuality = 8500;

}  // namespace

int JpegQualityFor(int32_t quality) {
    // Out-of-range values take the default before scaling: 0 becomes 8500 and gives 85. The clamp
    // matters for small values: 40 rounds to 0 and is raised to 1.
    if (quality <= 0 || quality > ICQUALITY_HIGH) {
        quality = kDefaultQuality;
    }
    return std::clamp(int(std::lround(double(quality) / 100.0)), 1, 100);
}

uint32_t JpegCompressor::Handler() const { return MakeCode("MJPG"); }
std::u16string JpegCompressor::Name() const { return u"MJPEG"; }
std::u16string JpegCompressor::Description() const { return u"Motion JPEG"; }
uint32_t JpegCompressor::Flags() const { return VIDCF_QUALITY; }
int32_t JpegCompressor::DefaultQuality() const { return kDefaultQuality; }
int32_t JpegCompressor::DefaultKeyFrameRate() const { return 1; }

bool JpegCompressor::Accepts(const BITMAPINFOHEADER& input) const {
    // A header asking about the depth alone passes the layout test too, so it gets its answer
    // here.
    return IsUncompressedLayout(input) && input.biBitCount == 24;
}

std::vector<uint8_t> JpegCompressor::OutputFormat(const InputFormat& input) const {
    if (input.bitCount != 24) {
        return {};
    }
    return MakeOutputFormat(input, Handler(), 24, uint32_t(input.frameBytes));
}

std::unique_ptr<CompressorSession> JpegCompressor::Begin(const InputFormat& input,
                                                         const CompressSettings& settings) const {
    if (input.bitCount != 24) {
        return nullptr;
    }
    auto session = std::make_unique<JpegSession>(input, JpegQualityFor(settings.quality));
    // A session that is not ready is destroyed here, and the caller gets null.
    if (!session->Ready()) {
        return nullptr;
    }
    return session;
}

}  // namespace sw::vcm
