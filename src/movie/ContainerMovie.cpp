#include "movie/ContainerMovie.h"

#include <new>
#include <numeric>

#include "avi/FrameConverter.h"
#include "avi/FrameFormat.h"
#include "gdi/cBmp.h"
#include "palette/cPalette.h"
#include "platform/modules/CodecModule.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/RuntimeErrors.h"

namespace sw {
namespace {

// Frames per second as a fraction in lowest terms: 40 ms is 25/1.
container::ContainerSettings RateOf(container::ContainerSettings settings, int32_t durationMs,
                                    const std::optional<avi::FrameRate>& exact) {
    int64_t num = exact ? int64_t(exact->rate) : 1000;
    int64_t den = exact ? int64_t(exact->scale) : int64_t(durationMs);
    if (num <= 0 || den <= 0) rt::Raise(rt::kInvalidArgument);
    const int64_t divisor = std::gcd(num, den);
    settings.rateNum = int(num / divisor);
    settings.rateDen = int(den / divisor);
    return settings;
}

}  // namespace

ContainerMovie::ContainerMovie() = default;
ContainerMovie::~ContainerMovie() = default;

void ContainerMovie::StreamCreate(cBmp& firstImage) {
    StreamDiscard();
    const container::CodecInfo* codec = container::FindCodec(settings_.codec);
    if (!codec) rt::Raise(rt::kInvalidArgument);
    depth_ = codec->depth;
    if (depth_ == 8 && (!settings_.palette || settings_.palette->Count() == 0)) {
        rt::Raise(rt::kObjectNotSet);
    }
    width_ = avi::PaddedSide(firstImage.Width(), codec->sizeMultiple);
    height_ = avi::PaddedSide(firstImage.Height(), codec->sizeMultiple);
    const int64_t frameBytes = avi::FrameBytes(width_, height_, depth_);
    if (width_ <= 0 || height_ <= 0 || frameBytes > INT32_MAX) rt::Raise(rt::kInvalidArgument);
    stride_ = int32_t(avi::BytesPerRow(width_, depth_));

    gdi::BITMAPINFOHEADER format{};
    format.biSize = sizeof format;
    format.biWidth = width_;
    format.biHeight = height_;
    format.biPlanes = 1;
    format.biBitCount = uint16_t(depth_);
    format.biSizeImage = uint32_t(frameBytes);
    try {
        converter_ = std::make_unique<avi::FrameConverter>(format, settings_.dithering);
    } catch (const std::bad_alloc&) {
        rt::Raise(rt::kOutOfMemory);
    }
    if (depth_ == 8) {
        std::vector<gdi::RGBQUAD> quads(256);
        settings_.palette->CopyToRGBQuads(quads);
        colours_.assign(256, 0);
        for (size_t i = 0; i < quads.size(); ++i) {
            colours_[i] = uint32_t(quads[i].rgbRed) << 16 | uint32_t(quads[i].rgbGreen) << 8 | quads[i].rgbBlue;
        }
    }
    container::ContainerSettings settings;
    settings.format = settings_.format;
    settings.codec = codec->name;
    settings.width = width_;
    settings.height = height_;
    settings.quality = settings_.quality;
    settings.loop = settings_.loop;
    file_ = modules::Codecs().newContainerFile();
    file_->Open(settings_.filename, RateOf(settings, settings_.frameDurationMs, exactRate_));
    WriteImage(firstImage);
}

void ContainerMovie::StreamAdd(cBmp& image) {
    WriteImage(image);
}

void ContainerMovie::StreamRepeat() {
    if (file_) file_->RepeatFrame();
}

void ContainerMovie::StreamClose() {
    converter_.reset();
    if (file_) file_->Close();
}

void ContainerMovie::StreamDiscard() {
    converter_.reset();
    if (file_) file_->Discard();
}

void ContainerMovie::WriteImage(cBmp& image) {
    if (!converter_) return;
    const uint8_t* rows = nullptr;
    try {
        rows = converter_->Convert(image, settings_.palette.get());
    } catch (const std::bad_alloc&) {
        rt::Raise(rt::kOutOfMemory);
    }
    if (!rows) rt::Raise(rt::kOutOfMemory);
    if (file_) file_->WriteFrame(rows, stride_, depth_ == 8 ? colours_.data() : nullptr);
}

}  // namespace sw
