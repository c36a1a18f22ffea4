/*
 * Presents one codec profile as a compressor, answering questions about it and starting sessions.
 * Accepts, OutputFormat and Begin open a real encoder through the same OpenEncoder call, with the
 * pixel format chosen by bit depth and gaps in the settings filled by Resolve. The first two drop
 * that encoder after their answer, while Begin hands it to the session that encodes with it.
 */
#include "platform/vcm/LavcCompressor.h"

#include <cstring>

#include "platform/vcm/FourCCs.h"
#include "platform/vcm/LavcEncoder.h"

namespace sw::vcm {

// The profile is held by reference and must outlive the compressor.
LavcCompressor::LavcCompressor(const LavcProfile& profile, const AVCodec* encoder)
    : profile_(profile), encoder_(encoder) {}

std::unique_ptr<Compressor> LavcCompressor::IfAvailable(const LavcProfile& profile) {
    // The list's order is the preference: the first name libavcodec knows wins, though nothing is
    // opened yet.
    for (const char* name : profile.encoders) {
        if (const AVCodec* encoder = avcodec_find_encoder_by_name(name)) {
            return std::make_unique<LavcCompressor>(profile, encoder);
        }
    }
    return nullptr;
}

uint32_t LavcCompressor::Handler() const {
    return MakeCode(profile_.fourCC);
}
std::u16string LavcCompressor::Name() const { return profile_.name; }
std::u16string LavcCompressor::Description() const { return profile_.description; }
uint32_t LavcCompressor::Flags() const { return profile_.flags; }
int32_t LavcCompressor::DefaultQuality() const { return profile_.defaultQuality; }
int32_t LavcCompressor::DefaultKeyFrameRate() const { return profile_.defaultKeyFrameRate; }

AVPixelFormat LavcCompressor::PixelFormatFor(uint16_t bitCount) const {
    return bitCount == 8 ? profile_.paletteFormat : profile_.colourFormat;
}

CompressSettings LavcCompressor::Resolve(const CompressSettings& settings) const {
    CompressSettings resolved = settings;
    // Out of range means the default, not the nearest limit: both 0 and ICQUALITY_HIGH + 1 give
    // defaultQuality, while ICQUALITY_HIGH itself is kept.
    if (resolved.quality <= 0 || resolved.quality > ICQUALITY_HIGH) {
        resolved.quality = profile_.defaultQuality;
    }
    if (resolved.keyFrameEvery <= 0) {
        resolved.keyFrameEvery = profile_.defaultKeyFrameRate;
    }
    return resolved;
}

int32_t LavcCompressor::SizeMultiple() const { return profile_.sideMultiple; }

bool LavcCompressor::Accepts(const BITMAPINFOHEADER& input) const {
    // A profile without a format for this depth has AV_PIX_FMT_NONE there, which refuses the input
    // before any encoder is opened.
    if (!IsUncompressedLayout(input) || PixelFormatFor(input.biBitCount) == AV_PIX_FMT_NONE) {
        return false;
    }
    if (AsksAboutDepthOnly(input)) {
        return true;
    }
    // A cheap test ahead of the costly opening: with a multiple of 4, a width of 322 leaves 2 and
    // is refused.
    if (input.biWidth % profile_.sideMultiple != 0 || input.biHeight % profile_.sideMultiple != 0) {
        return false;
    }
    // The encoder itself knows which sizes it can take (even sides, multiples
    // of four...): ask it by opening it.
    return OpenEncoder(profile_, encoder_, input.biWidth, input.biHeight,
                       PixelFormatFor(input.biBitCount), Resolve({})) != nullptr;
}

std::vector<uint8_t> LavcCompressor::OutputFormat(const InputFormat& input) const {
    // Opened only to read what the encoder fills in while opening: its bits per sample and its
    // set-up data.
    const CodecContextPtr context = OpenEncoder(profile_, encoder_, input.width, input.height,
                                                PixelFormatFor(input.bitCount), Resolve({}));
    if (!context) {
        return {};
    }
    uint16_t bitCount = input.bitCount == 8 ? 8 : profile_.outputBitCount;
    // The encoder's own figure goes before the profile's, even for 8-bit input; 24 stands in when
    // neither gives one.
    if (context->bits_per_coded_sample > 0) {
        bitCount = uint16_t(context->bits_per_coded_sample);
    }
    if (bitCount == 0) {
        bitCount = 24;
    }
    const uint32_t sizeImage = uint32_t(input.frameBytes);
    // Palette input carries its colour table after the header instead of the encoder's set-up
    // data, and its header size is left as MakeOutputFormat wrote it.
    if (input.bitCount == 8) {
        const std::vector<uint8_t> palette = PaletteBytes(input);
        return MakeOutputFormat(input, Handler(), bitCount, sizeImage, palette.data(),
                                palette.size());
    }
    // Codec set-up data follows the header and counts as part of it.
    std::vector<uint8_t> format = MakeOutputFormat(input, Handler(), bitCount, sizeImage,
                                                   context->extradata,
                                                   size_t(context->extradata_size));
    const uint32_t headerSize = uint32_t(format.size());
    // biSize is the header's first four bytes, so the total goes over it: a 40-byte header with 16
    // bytes of set-up data then says 56.
    std::memcpy(format.data(), &headerSize, sizeof headerSize);
    return format;
}

std::unique_ptr<CompressorSession> LavcCompressor::Begin(const InputFormat& input,
                                                         const CompressSettings& settings) const {
    CodecContextPtr context = OpenEncoder(profile_, encoder_, input.width, input.height,
                                          PixelFormatFor(input.bitCount), Resolve(settings));
    if (!context) {
        return nullptr;
    }
    auto session = std::make_unique<LavcSession>(std::move(context), input);
    // The session's constructor cannot return an error when its frame or scaler could not be made,
    // so it is asked before being handed out.
    if (!session->Ready()) {
        return nullptr;
    }
    return session;
}

}  // namespace sw::vcm
