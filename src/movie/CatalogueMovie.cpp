/*
 * Turns pictures into compressor packets and stores them in a Matroska file. StreamCreate fixes
 * the frame size, builds the converter, opens compressor and file, then sends the first picture
 * down the path StreamAdd uses: convert, compress, write whatever packets are done. Frame numbers
 * wait in one queue and finished packets in another, and the two are matched front to front, so
 * packets may lag behind pictures. A live converter marks the movie as open; Release drops it
 * together with the compressor and both queues.
 */
#include "movie/CatalogueMovie.h"

#include <cstring>
#include <new>

#include "avi/FourCC.h"
#include "avi/FrameConverter.h"
#include "avi/FrameFormat.h"
#include "gdi/cBmp.h"
#include "movie/ConvertedFrames.h"
#include "palette/cPalette.h"
#include "platform/modules/CodecModule.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/RuntimeErrors.h"
#include "platform/vcm/FourCCs.h"
#include "platform/vcm/Vcm.h"

namespace sw {
namespace {

// Added to kErrorBase to form the raised number: kCompressFailed gives 0x80053503.
enum ErrorCode : uint32_t { kNoCompressor = 1, kFormatRefused = 2, kCompressFailed = 3 };
constexpr uint32_t kErrorBase = 0x80053500u;

const char* DescriptionOf(ErrorCode code) {
    switch (code) {
        case kNoCompressor: return "The compressor could not be opened.";
        case kFormatRefused: return "The compressor does not take these frames.";
        case kCompressFailed: return "The compressor could not compress a frame.";
    }
    return "";
}

}  // namespace

// Constructor and destructor are defined here because the header only declares FrameConverter, and
// unique_ptr needs the complete type to delete it.
CatalogueMovie::CatalogueMovie() = default;

CatalogueMovie::~CatalogueMovie() { Release(); }

// As the AVI writer describes its frames: the header, and for 8 bits the
// palette's 256 entries.
std::vector<uint8_t> CatalogueMovie::FrameFormat() const {
    // Reads width_, height_ and frameBytes_, so StreamCreate must set them first. The positive
    // height means rows run bottom-up, as usual for a DIB.
    gdi::BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width_;
    format.bmiHeader.biHeight = height_;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = uint16_t(settings_.bitsPerPixel);
    format.bmiHeader.biSizeImage = uint32_t(frameBytes_);
    size_t size = sizeof format.bmiHeader;
    if (settings_.bitsPerPixel == 8) {
        settings_.palette->CopyToRGBQuads(format.bmiColors);
        size = sizeof format;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(&format);
    return std::vector<uint8_t>(bytes, bytes + size);
}

void CatalogueMovie::OpenCompressor(const std::vector<uint8_t>& input) {
    // The detail pairs the file name with the compressor's code, since the description alone names
    // neither.
    const auto fail = [this](ErrorCode code) {
        const Error error(int32_t(kErrorBase + code), SourceOf("CatalogueMovie"), DescriptionOf(code));
        throw error.WithDetail(settings_.filename + ": " + avi::FourCCToString(int32_t(settings_.fourCC)));
    };
    compressor_ = vcm::ICOpen(vcm::kTypeVideoCompressor, settings_.fourCC, vcm::ICMODE_COMPRESS);
    if (!compressor_) fail(kNoCompressor);
    const auto size = uint32_t(input.size());
    std::vector<uint8_t> output;
    // The output format is asked for only once the input format is accepted; it later becomes the
    // container's compressedFormat.
    if (vcm::ICCompressQuery(compressor_, input.data(), size) != vcm::ICERR_OK ||
        vcm::ICCompressGetFormat(compressor_, input.data(), size, &output) != vcm::ICERR_OK) {
        fail(kFormatRefused);
    }
    vcm::CompressSettings compress;
    compress.quality = settings_.quality;
    if (vcm::ICCompressBegin(compressor_, input.data(), size, compress) != vcm::ICERR_OK) fail(kFormatRefused);
    uncompressed_ = vcm::FoldCase(settings_.fourCC) == vcm::FoldCase(vcm::kFourCCDib);
    container::ContainerSettings container;
    container.format = container::Format::Matroska;
    container.width = width_;
    container.height = height_;
    SetFrameRate(container, settings_.frameDurationMs, exactRate_);
    container.compressedFormat = std::move(output);
    // The file is opened last, so a compressor that is absent or refuses the format raises before
    // the output path is touched.
    file_ = modules::Codecs().newContainerFile();
    file_->Open(settings_.filename, container);
}

void CatalogueMovie::StreamCreate(cBmp& firstImage) {
    // Drops a movie still in progress and sets nextFrame_ back to 0, which Compress relies on to
    // recognise the first frame.
    StreamDiscard();
    const int32_t depth = settings_.bitsPerPixel;
    if (depth != 8 && depth != 24) rt::Raise(rt::kInvalidArgument);
    if (depth == 8 && (!settings_.palette || settings_.palette->Count() == 0)) rt::Raise(rt::kObjectNotSet);
    width_ = avi::PaddedSide(firstImage.Width(), std::max(settings_.padToMultiple, 1));
    height_ = avi::PaddedSide(firstImage.Height(), std::max(settings_.padToMultiple, 1));
    // Computed in 64 bits and checked before narrowing: 30000 x 30000 at 24 bits is 2,700,000,000
    // bytes, above INT32_MAX, and is refused.
    const int64_t frameBytes = avi::FrameBytes(width_, height_, depth);
    if (width_ <= 0 || height_ <= 0 || frameBytes > INT32_MAX) rt::Raise(rt::kInvalidArgument);
    frameBytes_ = size_t(frameBytes);
    const std::vector<uint8_t> input = FrameFormat();
    try {
        gdi::BITMAPINFOHEADER header{};
        std::memcpy(&header, input.data(), sizeof header);
        converter_ = std::make_unique<avi::FrameConverter>(header, settings_.dithering);
    } catch (const std::bad_alloc&) {
        rt::Raise(rt::kOutOfMemory);
    }
    // Must come before Compress, which needs the compressor, and whose WriteDone needs the open
    // file.
    OpenCompressor(input);
    Compress(firstImage);
}

void CatalogueMovie::StreamAdd(cBmp& image) {
    if (converter_) Compress(image);
}

std::function<void(gdi::Picture&)> CatalogueMovie::PictureMapping() {
    return converter_ ? converter_->PictureMapping(settings_.palette.get()) : nullptr;
}

void CatalogueMovie::StreamRepeat() {
    // Nothing is compressed; a frame number is skipped instead. After frame 0 and two repeats the
    // next picture is number 3, so frame 0 stays up until then.
    if (converter_) ++nextFrame_;
}

void CatalogueMovie::Compress(cBmp& image) {
    const uint8_t* rows = ConvertedRows(*converter_, image, settings_.palette.get());
    // True only for the picture StreamCreate passes, because each picture and each repeat moves
    // nextFrame_ on.
    const bool first = nextFrame_ == 0;
    if (vcm::ICCompress(compressor_, rows, frameBytes_, first, &done_) != vcm::ICERR_OK) {
        const Error error(int32_t(kErrorBase + kCompressFailed), SourceOf("CatalogueMovie"),
                          DescriptionOf(kCompressFailed));
        // Counted from 1 for the reader: a failure on nextFrame_ 0 is reported as frame 1.
        throw error.WithDetail(settings_.filename + ": frame " + std::to_string(nextFrame_ + 1));
    }
    // Queued only after the compressor took the picture; a number without a packet to come would
    // shift each later packet onto the wrong frame.
    frames_.push_back(nextFrame_++);
    WriteDone();
}

// Packets come in frame order, some frames late from compressors that work
// on several at once.
void CatalogueMovie::WriteDone() {
    // Stops when either queue runs dry. With 0, 1 and 2 waiting and one packet done, that packet
    // is written as frame 0, and 1 and 2 wait for later calls.
    while (!done_.empty() && !frames_.empty()) {
        const vcm::Packet& packet = done_.front();
        const uint8_t* data = packet.data.data();
        if (uncompressed_ && height_ > 0) {
            // Matroska's readers take uncompressed rows top-down.
            const size_t stride = frameBytes_ / size_t(height_);
            topDown_.resize(packet.data.size());
            for (int32_t y = 0; y < height_ && (size_t(y) + 1) * stride <= packet.data.size(); ++y) {
                std::memcpy(topDown_.data() + size_t(y) * stride,
                            packet.data.data() + size_t(height_ - 1 - y) * stride, stride);
            }
            data = topDown_.data();
        }
        file_->WriteCompressedFrame(data, packet.data.size(), packet.key, frames_.front());
        // Popped only after the write, since data may point into this packet.
        done_.pop_front();
        frames_.pop_front();
    }
}

void CatalogueMovie::StreamClose() {
    if (!converter_) return;
    // Collects the frames the compressor still holds. This has to precede Release, which ends the
    // compressor and clears both queues.
    if (vcm::ICCompressFinish(compressor_, &done_) != vcm::ICERR_OK) {
        const Error error(int32_t(kErrorBase + kCompressFailed), SourceOf("CatalogueMovie"),
                          DescriptionOf(kCompressFailed));
        throw error.WithDetail(settings_.filename);
    }
    WriteDone();
    Release();
    if (file_) file_->Close();
}

void CatalogueMovie::StreamDiscard() {
    Release();
    if (file_) file_->Discard();
}

// Shared by close, discard and the destructor. Clearing the handle makes a second call harmless,
// and file_ is left alone so that the caller can still close or discard it.
void CatalogueMovie::Release() {
    converter_.reset();
    if (compressor_) {
        vcm::ICCompressEnd(compressor_);
        vcm::ICClose(compressor_);
    }
    compressor_ = {};
    done_.clear();
    frames_.clear();
    nextFrame_ = 0;
}

}  // namespace sw
