/*
 * Drives the AVI library through one file at a time: it opens the file, creates a video stream,
 * wraps that in a compressed stream, sets the frame format, then converts bitmaps and writes them
 * as numbered samples. The order is fixed because each step works on a handle or record from the
 * ones before. A step that raises leaves the handles already made in place until the next release,
 * and errorRaised_ remembers the failure so that closing doesn't report a second one.
 */
#include "avi/cStillweave.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include "avi/FourCC.h"
#include "avi/FrameConverter.h"
#include "avi/FrameFormat.h"
#include "avi/StreamHeader.h"
#include "dib/SystemErrorText.h"
#include "gdi/cBmp.h"
#include "palette/cPalette.h"
#include "platform/runtime/RuntimeErrors.h"

namespace sw {
namespace {

constexpr uint32_t kScale = 100000;
// A 40-byte header and 256 colours of 4 bytes each; the full table is passed however few entries
// the palette has.
constexpr int32_t kPaletteFormatBytes = int32_t(sizeof(gdi::BITMAPINFO));  // 1064

const char* DescriptionOf(cStillweave::ErrorCode code) {
    switch (code) {
        case cStillweave::kOpenFailed:
            return "Failed to open AVI file";
        case cStillweave::kCreateStreamFailed:
            return "Failed to create a new AVI stream";
        case cStillweave::kCompressedStreamFailed:
            return "Failed to create compressed AVI stream";
        case cStillweave::kSetFormatFailed:
            return "Failed to set compressed AVI stream format";
        case cStillweave::kUnsupportedDepth:
            return "Unsupported bits/pixel setting: only 8 and 24 bpp AVIs are currently "
                   "supported.";
        case cStillweave::kNoOpenStream:
            return "Must have a valid open stream created using StreamCreate first.";
        case cStillweave::kWriteFailed:
            return "Failed to add image to the AVI Stream.";
    }
    return "";
}

}  // namespace

cStillweave::cStillweave() {
    avifile::AVIFileInit();
    videoTypeFourCC_ = avi::FourCCFromString("vids");
}

cStillweave::~cStillweave() {
    // The handles must go before AVIFileExit ends the library use begun in the constructor. The
    // status is dropped here, so a caller who needs to know whether the file was completed has to
    // call StreamClose first.
    ReleaseAll();
    avifile::AVIFileExit();
}

std::string cStillweave::FourCCToString(int32_t lFourCC) {
    return avi::FourCCToString(lFourCC);
}

int32_t cStillweave::FourCCFromString(std::string_view sString) {
    return avi::FourCCFromString(sString);
}

bool cStillweave::IsOpen() const {
    // Also true after a StreamCreate that failed partway, since its handles are still held.
    return bool(file_) || bool(videoStream_) || bool(compressedStream_);
}

void cStillweave::StreamCreate(cBmp& cFirstImage) {
    ReleaseAll();  // what a failed earlier StreamCreate may still hold
    errorRaised_ = false;
    nextSample_ = 0;
    // The first image fixes the frame size for the whole stream. A width of 638 with a multiple of
    // 4 becomes (638 + 3) / 4 * 4 = 640.
    width_ = avi::PaddedSide(cFirstImage.Width(), padToMultiple_);
    height_ = avi::PaddedSide(cFirstImage.Height(), padToMultiple_);
    RememberingErrors([&] {
        OpenFile();
        CreateVideoStream(uint32_t(frames_.Count()));
        CreateCompressedStream();
        WriteFrame(cFirstImage, 0);
    });
}

void cStillweave::StreamAdd(cBmp& cImage) {
    if (!compressedStream_) {
        // Raised outside RememberingErrors, so a call without a stream doesn't count as a failure
        // of the file's writing.
        RaiseError(kNoOpenStream);
    }
    // StreamCreate wrote sample 0, so the first call here writes sample 1. The counter moves
    // before the write and stays moved if the write raises.
    ++nextSample_;
    RememberingErrors([&] { WriteFrame(cImage, nextSample_); });
}

void cStillweave::StreamRepeat() {
    if (!compressedStream_) {
        RaiseError(kNoOpenStream);
    }
    ++nextSample_;
    RememberingErrors([&] {
        errno = 0;
        if (avifile::AVIStreamWrite(compressedStream_, nextSample_, 1, nullptr, 0, 0, nullptr,
                                    nullptr) < 0) {
            RaiseError(kWriteFailed, errno);
        }
    });
}

void cStillweave::StreamClose() {
    // Cleared first so that an errno left by earlier work isn't reported as the reason, and saved
    // right after the release, before other calls can change it.
    errno = 0;
    const bool completed = ReleaseAll() >= 0;
    const int systemError = errno;
    // When completing the file (its index and headers) fails after every
    // frame went well, the file on disk is broken although nothing said so:
    // tell the caller. After an error the caller already knows.
    if (!completed && !errorRaised_) {
        errorRaised_ = true;
        const std::string reason = systemError != 0 ? SystemErrorText(systemError) : std::string();
        const Error error = rt::MakeError(rt::kPathFileAccessError).WithSource(SourceOf("cStillweave"));
        throw reason.empty() ? error : error.WithDetail(filename_ + ": " + reason);
    }
}

void cStillweave::StreamDiscard() {
    if (file_) {
        // Must come before the releases, because dropping the last reference would otherwise
        // complete the file.
        avifile::AVIFileAbandon(file_);
    }
    ReleaseAll();
}

void cStillweave::CreateFromCollection() {
    ReleaseAll();
    errorRaised_ = false;
    RememberingErrors([&] {
        OpenFile();
        CreateVideoStream(uint32_t(frames_.Count()));
        CreateCompressedStream();
        int32_t sample = 0;
        for (const avi::FrameList::Entry& entry : frames_) {
            // A list entry may hold a null bitmap; it stops the run here, after the frames before
            // it were written.
            if (!entry.frame) {
                rt::Raise(rt::kObjectNotSet);
            }
            WriteFrame(*entry.frame, sample++);
        }
    });
    // Reached when no step raised. Otherwise the handles stay held until StreamClose,
    // StreamDiscard, a new run or the destructor releases them.
    StreamClose();
}

// Catches every exception type, run-time errors from the settings included, and rethrows it
// unchanged once the flag is set.
template <typename Steps>
void cStillweave::RememberingErrors(Steps steps) {
    try {
        steps();
    } catch (...) {
        errorRaised_ = true;
        throw;
    }
}

void cStillweave::OpenFile() {
    errno = 0;
    if (avifile::AVIFileOpen(&file_, filename_.c_str(), avifile::OF_WRITE | avifile::OF_CREATE,
                             nullptr) < 0) {
        // Resets the handle so that IsOpen and ReleaseAll don't take a failed open for a held
        // file.
        file_ = {};
        RaiseError(kOpenFailed, errno);
    }
}

void cStillweave::CreateVideoStream(uint32_t lLength) {
    // A name that is too long raises here, before the library is asked for a stream.
    avi::CopyStreamName(name_, streamHeader_.szName);
    streamHeader_.fccType = uint32_t(videoTypeFourCC_);
    streamHeader_.fccHandler = uint32_t(videoHandlerFourCC_);
    streamHeader_.dwLength = lLength;
    // An exact rate wins outright: with 30000/1001 set, frameDuration_ isn't read and may stay 0.
    if (exactFrameRate_) {
        if (exactFrameRate_->rate == 0 || exactFrameRate_->scale == 0) {
            rt::Raise(rt::kInvalidArgument);
        }
        streamHeader_.dwScale = exactFrameRate_->scale;
        streamHeader_.dwRate = exactFrameRate_->rate;
    } else {
        streamHeader_.dwScale = kScale;
        streamHeader_.dwRate = avi::StreamRate(frameDuration_);
    }
    streamHeader_.rcFrame.right = width_;
    streamHeader_.rcFrame.bottom = height_;
    if (avifile::AVIFileCreateStream(file_, &videoStream_, &streamHeader_) < 0) {
        videoStream_ = {};
        RaiseError(kCreateStreamFailed);
    }
}

void cStillweave::CreateCompressedStream() {
    // Just these two fields are overwritten; the quality set through SetQuality stays in the same
    // record.
    compressOptions_.fccType = uint32_t(videoTypeFourCC_);
    compressOptions_.fccHandler = uint32_t(videoHandlerFourCC_);
    if (avifile::AVIMakeCompressedStream(&compressedStream_, videoStream_, &compressOptions_,
                                         nullptr) < 0) {
        compressedStream_ = {};
        RaiseError(kCompressedStreamFailed);
    }
    frameFormat_.biSize = sizeof(gdi::BITMAPINFOHEADER);
    frameFormat_.biWidth = width_;
    frameFormat_.biHeight = height_;
    frameFormat_.biPlanes = 1;
    frameFormat_.biBitCount = uint16_t(bitsPerPixel_);
    // Has to run before the converter is built: it fills in biSizeImage, and the converter copies
    // the header and sizes its frame memory by it.
    SetFrameFormat();
    converter_ = std::make_unique<avi::FrameConverter>(frameFormat_, dithering_);
}

void cStillweave::SetFrameFormat() {
    if (bitsPerPixel_ != 8 && bitsPerPixel_ != 24) {
        RaiseError(kUnsupportedDepth);
    }
    if (bitsPerPixel_ == 8 && !palette_) {
        rt::Raise(rt::kObjectNotSet);
    }
    // A size no sample could carry is a format nothing can take.
    const int64_t frameBytes = avi::FrameBytes(width_, height_, bitsPerPixel_);
    // The library takes sizes as int32_t. At 24 bits, 640 x 480 needs 1920 * 480 = 921600 bytes
    // and passes, while 30000 x 30000 needs 2700000000 and is refused. The 64-bit product makes
    // the comparison possible before the narrowing below.
    if (width_ < 0 || height_ < 0 || frameBytes > INT32_MAX) {
        RaiseError(kSetFormatFailed);
    }
    frameFormat_.biSizeImage = uint32_t(frameBytes);
    int32_t status = 0;
    if (bitsPerPixel_ == 24) {
        status = avifile::AVIStreamSetFormat(compressedStream_, 0, &frameFormat_,
                                             int32_t(sizeof frameFormat_));
    } else {
        // 8-bit frames hold palette indices, so their format must carry the colours along with the
        // header.
        gdi::BITMAPINFO format{};
        format.bmiHeader = frameFormat_;
        palette_->CopyToRGBQuads(format.bmiColors);  // the first 256 entries at most
        status = avifile::AVIStreamSetFormat(compressedStream_, 0, &format, kPaletteFormatBytes);
    }
    if (status < 0) {
        RaiseError(kSetFormatFailed);
    }
}

void cStillweave::WriteFrame(cBmp& image, int32_t lSample) {
    // Checked again for each frame, as SetPalette can clear the palette while the stream is open.
    if (bitsPerPixel_ == 8 && !palette_) {
        rt::Raise(rt::kObjectNotSet);
    }
    const uint8_t* bytes = nullptr;
    // A picture's own rows, kept, go to the compressor without a copy.
    std::shared_ptr<const void> keeper;
    try {
        // There is no converter when StreamCreate failed after making the compressed stream, for
        // example on an unsupported depth, yet StreamAdd still gets this far.
        bytes = converter_ ? converter_->Convert(image, palette_.get(), &keeper) : nullptr;
    } catch (const std::bad_alloc&) {
        rt::Raise(rt::kOutOfMemory);
    }
    // Null bytes are accepted for a frame of size zero, which has nothing to point at.
    if (!bytes && frameFormat_.biSizeImage > 0) {
        RaiseError(kWriteFailed);
    }
    errno = 0;
    const auto size = int32_t(frameFormat_.biSizeImage);
    // With a keeper, the bytes are the picture's own rows, and ownership moves along with the
    // write so they outlive this call. Without one, they are in memory that the next Convert may
    // overwrite.
    const int32_t status =
        keeper ? avifile::AVIStreamWriteKept(compressedStream_, lSample, bytes, size, 0, std::move(keeper))
               : avifile::AVIStreamWrite(compressedStream_, lSample, 1, bytes, size, 0, nullptr, nullptr);
    if (status < 0) {
        RaiseError(kWriteFailed, errno);
    }
}

std::function<void(gdi::Picture&)> cStillweave::PictureMapping() {
    return converter_ ? converter_->PictureMapping(palette_.get()) : nullptr;
}

int32_t cStillweave::ReleaseAll() {
    converter_.reset();
    // Stays 0 when nothing is held, so releasing twice counts as success. Failures are negative
    // and the minimum keeps them: results 0, -2, 0 give -2.
    int32_t status = 0;
    // Whichever reference goes last completes the file; keep the worst result.
    const auto keep = [&status](int32_t result) { status = std::min(status, result); };
    // Handles go in the reverse of the order they were made, and each is cleared so that a later
    // call skips it.
    if (compressedStream_) {
        keep(avifile::AVIStreamRelease(compressedStream_));
        compressedStream_ = {};
    }
    if (videoStream_) {
        keep(avifile::AVIStreamRelease(videoStream_));
        videoStream_ = {};
    }
    if (file_) {
        keep(avifile::AVIFileRelease(file_));
        file_ = {};
    }
    return status;
}

void cStillweave::RaiseError(ErrorCode code) {
    // kOpenFailed, code 2, becomes error number 0x800532FB.
    throw Error(ErrorNumber(code), SourceOf("cStillweave"), DescriptionOf(code));
}

void cStillweave::RaiseError(ErrorCode code, int systemError) const {
    const Error error(ErrorNumber(code), SourceOf("cStillweave"), DescriptionOf(code));
    const std::string reason = systemError != 0 ? SystemErrorText(systemError) : std::string();
    // Without an errno value or a text for it, the error goes out with its plain description and
    // no path.
    if (reason.empty()) throw error;
    throw error.WithDetail(filename_ + ": " + reason);
}

}  // namespace sw
