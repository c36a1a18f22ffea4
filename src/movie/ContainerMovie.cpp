/*
 * Feeds converted pictures to a container file that does the encoding itself. StreamCreate looks
 * up the codec, takes depth and size rule from it, builds the converter and palette table, opens
 * the file and writes the first picture; StreamAdd repeats only that last step through WriteImage.
 * The converter exists only while a movie is open, so pictures added after a close or discard are
 * ignored.
 */
#include "movie/ContainerMovie.h"

#include <new>

#include "avi/FrameConverter.h"
#include "avi/FrameFormat.h"
#include "gdi/cBmp.h"
#include "movie/ConvertedFrames.h"
#include "palette/cPalette.h"
#include "platform/modules/CodecModule.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/RuntimeErrors.h"

namespace sw {
ContainerMovie::ContainerMovie() = default;
// Defined where FrameConverter is complete, which unique_ptr needs to delete it.
ContainerMovie::~ContainerMovie() = default;

void ContainerMovie::StreamCreate(cBmp& firstImage) {
    StreamDiscard();
    const container::CodecInfo* codec = container::FindCodec(settings_.codec);
    if (!codec) rt::Raise(rt::kInvalidArgument);
    // The codec, not the settings, decides the depth; only an 8-bit one requires a palette with
    // colours in it.
    depth_ = codec->depth;
    if (depth_ == 8 && (!settings_.palette || settings_.palette->Count() == 0)) {
        rt::Raise(rt::kObjectNotSet);
    }
    width_ = avi::PaddedSide(firstImage.Width(), codec->sizeMultiple);
    height_ = avi::PaddedSide(firstImage.Height(), codec->sizeMultiple);
    const int64_t frameBytes = avi::FrameBytes(width_, height_, depth_);
    // The 64-bit size is checked before it is narrowed for biSizeImage below.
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
        // Sized for all 256 indices an 8-bit pixel can hold, whatever the palette's count.
        std::vector<gdi::RGBQUAD> quads(256);
        settings_.palette->CopyToRGBQuads(quads);
        colours_.assign(256, 0);
        for (size_t i = 0; i < quads.size(); ++i) {
            // Red 255, green 128, blue 0 packs to 0xFF8000.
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
    // Raises on a rate that is not positive, so it runs before Open touches the output path.
    SetFrameRate(settings, settings_.frameDurationMs, exactRate_);
    file_->Open(settings_.filename, settings);
    WriteImage(firstImage);
}

void ContainerMovie::StreamAdd(cBmp& image) {
    WriteImage(image);
}

void ContainerMovie::StreamRepeat() {
    // The file itself stretches the last frame; no picture is converted again.
    if (file_) file_->RepeatFrame();
}

void ContainerMovie::StreamClose() {
    // With the converter gone, a later StreamAdd writes nothing and PictureMapping returns an
    // empty function.
    converter_.reset();
    if (file_) file_->Close();
}

void ContainerMovie::StreamDiscard() {
    converter_.reset();
    if (file_) file_->Discard();
}

std::function<void(gdi::Picture&)> ContainerMovie::PictureMapping() {
    return converter_ ? converter_->PictureMapping(settings_.palette.get()) : nullptr;
}

void ContainerMovie::WriteImage(cBmp& image) {
    if (!converter_) return;
    const uint8_t* rows = ConvertedRows(*converter_, image, settings_.palette.get());
    // The colour table goes along with 8-bit rows only; other depths pass null.
    if (file_) file_->WriteFrame(rows, stride_, depth_ == 8 ? colours_.data() : nullptr);
}

}  // namespace sw
