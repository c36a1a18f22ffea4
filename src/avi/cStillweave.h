#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "avi/FrameList.h"
#include "avi/StreamHeader.h"
#include "platform/avifile/AviFile.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/Types.h"
#include "quantise/Dithering.h"

namespace sw {

class cBmp;
class cPalette;

namespace avi {
class FrameConverter;
}  // namespace avi

// Writes an AVI file with one compressed video stream, one still image per
// frame: either frame by frame (StreamCreate, StreamAdd..., StreamClose) or the
// whole frame list in one call (CreateFromCollection).
//
// Failures of the AVI library raise sw::Error with a writer number
// (0x800532F9 + code) and source "stillweave.cStillweave"; failures that come
// from the settings themselves (a zero or negative FrameDuration, a Name over
// 64 bytes, 8 bits without a Palette) pass on the run time's own errors.
class cStillweave {
  public:
    // Writer error codes; the error number is the code + kErrorBase.
    enum ErrorCode : int32_t {
        kOpenFailed = 2,
        kCreateStreamFailed = 7,
        kCompressedStreamFailed = 8,
        kSetFormatFailed = 9,
        kUnsupportedDepth = 10,
        kNoOpenStream = 11,
        kWriteFailed = 12,
    };
    static constexpr uint32_t kErrorBase = 0x800532F9u;
    static int32_t ErrorNumber(ErrorCode code) { return int32_t(kErrorBase + uint32_t(code)); }

    cStillweave();
    ~cStillweave();
    cStillweave(const cStillweave&) = delete;
    cStillweave& operator=(const cStillweave&) = delete;

    // --- Settings (defaults: empty, empty, 0, 0, 0, "vids", none, 0, 0) ------
    const std::string& Filename() const { return filename_; }
    void SetFilename(std::string sFilename) { filename_ = std::move(sFilename); }
    // UTF-8; at most 64 bytes reach the header.
    const std::string& Name() const { return name_; }
    void SetName(std::string sName) { name_ = std::move(sName); }
    // Milliseconds per frame: 40 gives 25 frames per second.
    int32_t FrameDuration() const { return frameDuration_; }
    void SetFrameDuration(int32_t lDuration) { frameDuration_ = lDuration; }
    // An exact rate for the stream header in place of the one FrameDuration
    // gives (10^8 / FrameDuration over 100000), for rates such as 30000/1001
    // that no whole number of milliseconds gives. None by default; a zero rate
    // or scale raises the run time's invalid-argument error on StreamCreate.
    const std::optional<avi::FrameRate>& ExactFrameRate() const { return exactFrameRate_; }
    void SetExactFrameRate(std::optional<avi::FrameRate> rate) { exactFrameRate_ = rate; }
    // 8 or 24; anything else is refused when a stream is created.
    int32_t bitsPerPixel() const { return bitsPerPixel_; }
    void SetbitsPerPixel(int32_t lBits) { bitsPerPixel_ = lBits; }
    int32_t VideoHandlerFourCC() const { return videoHandlerFourCC_; }
    void SetVideoHandlerFourCC(int32_t lFourCC) { videoHandlerFourCC_ = lFourCC; }
    int32_t VideoTypeFourCC() const { return videoTypeFourCC_; }
    void SetVideoTypeFourCC(int32_t lFourCC) { videoTypeFourCC_ = lFourCC; }
    // Shared, never copied: the writer reads the very object it was given
    // when a stream is created and for every 8-bit frame.
    const std::shared_ptr<cPalette>& Palette() const { return palette_; }
    // How 8-bit frames take the palette's colours; None (the default) is
    // each pixel's nearest colour. Read when a stream is created.
    quantise::Dithering Dithering() const { return dithering_; }
    void SetDithering(quantise::Dithering dithering) { dithering_ = dithering; }
    void SetPalette(std::shared_ptr<cPalette> palette) { palette_ = std::move(palette); }
    // Frame sides are made multiples of this (a compressor's size rule) by
    // black columns on the right and rows at the bottom; the pictures stay
    // at the top left, unscaled. 1, the default, keeps the first image's size.
    int32_t PadToMultiple() const { return padToMultiple_; }
    void SetPadToMultiple(int32_t multiple) { padToMultiple_ = multiple; }
    // The quality the compressor is asked for, 1 to 10000 as compressors
    // count it; 0, the default, leaves it at the compressor's own.
    int32_t Quality() const { return int32_t(compressOptions_.dwQuality); }
    void SetQuality(int32_t quality) { compressOptions_.dwQuality = uint32_t(std::max(quality, 0)); }
    // Frame size; StreamCreate takes it from the first image (padded), while
    // CreateFromCollection uses it as set.
    int32_t Width() const { return width_; }
    void SetWidth(int32_t lWidth) { width_ = lWidth; }
    int32_t Height() const { return height_; }
    void SetHeight(int32_t lHeight) { height_ = lHeight; }

    // --- Frame by frame --------------------------------------------------------
    // Opens the file, creates the streams and writes cFirstImage as sample 0.
    // Anything a failed earlier StreamCreate still held is released first.
    void StreamCreate(cBmp& cFirstImage);
    // Writes cImage as the next sample; raises code 11 with no open stream.
    void StreamAdd(cBmp& cImage);
    // Writes an empty sample, which players show as the frame before it
    // again (a held picture costs no space); raises code 11 with no open
    // stream.
    void StreamRepeat();
    // Releases the streams and the file, completing it on disk. Harmless when
    // nothing is open; settings and the frame list stay. When completing the
    // file fails although no error was raised while writing it, raises the
    // run time's path/file access error (75) after releasing everything.
    void StreamClose();
    // Releases the streams and the file without completing it: the new file
    // is removed and the output path keeps what it held before StreamCreate
    // (a cancelled or failed run). Harmless when nothing is open; never raises.
    void StreamDiscard();
    // True while a file or stream is held (open or partly open).
    bool IsOpen() const;

    // --- FourCC conversions ------------------------------------------------------
    static std::string FourCCToString(int32_t lFourCC);
    static int32_t FourCCFromString(std::string_view sString);

    // --- Frame list ----------------------------------------------------------------
    // Positions count from 1; keys are optional and compared without case.
    // Out-of-range positions raise the run time's subscript error (9), unknown
    // keys its invalid-argument error (5), a duplicate key error 457; the list
    // is unchanged after any of them.
    int32_t FrameCount() const { return frames_.Count(); }
    std::shared_ptr<cBmp> Frame(const avi::FrameRef& Index) const { return frames_.Frame(Index); }
    void AddFrame(std::shared_ptr<cBmp> cb, const std::string& key = {}) {
        frames_.Add(std::move(cb), key);
    }
    void InsertFrameBefore(std::shared_ptr<cBmp> cb, const avi::FrameRef& keyBefore,
                           const std::string& key = {}) {
        frames_.InsertBefore(std::move(cb), keyBefore, key);
    }
    void InsertFrameAfter(std::shared_ptr<cBmp> cb, const avi::FrameRef& keyAfter,
                          const std::string& key = {}) {
        frames_.InsertAfter(std::move(cb), keyAfter, key);
    }
    void RemoveFrame(const avi::FrameRef& Index) { frames_.Remove(Index); }
    // Writes the listed frames, in order, at Width x Height as a complete file
    // with dwLength = FrameCount, then closes it. The StreamAdd counter is
    // neither read nor changed.
    void CreateFromCollection();

    // --- The records last handed to the AVI library (zero until then) -------------
    const avifile::AVISTREAMINFO& StreamHeader() const { return streamHeader_; }
    const avifile::AVICOMPRESSOPTIONS& CompressOptions() const { return compressOptions_; }
    const gdi::BITMAPINFOHEADER& FrameFormat() const { return frameFormat_; }
    // While a stream is open: the dithering of 8-bit frames as a step a
    // picture loader may take on its own threads (see FrameConverter), or
    // empty.
    std::function<void(gdi::Picture&)> PictureMapping();

  private:
    void OpenFile();
    void CreateVideoStream(uint32_t lLength);
    void CreateCompressedStream();
    void SetFrameFormat();
    void WriteFrame(cBmp& image, int32_t lSample);
    // Releases the streams and the file; the status of completing the file.
    int32_t ReleaseAll();
    // Runs stream steps, noting whether one of them raised.
    template <typename Steps>
    void RememberingErrors(Steps steps);
    [[noreturn]] static void RaiseError(ErrorCode code);
    // The same, with the file's path and the system's words for
    // `systemError` (an errno value; 0 for none) as the error's detail.
    [[noreturn]] void RaiseError(ErrorCode code, int systemError) const;

    std::string filename_;
    std::string name_;
    int32_t frameDuration_ = 0;
    std::optional<avi::FrameRate> exactFrameRate_;
    int32_t bitsPerPixel_ = 0;
    int32_t videoHandlerFourCC_ = 0;
    int32_t videoTypeFourCC_ = 0;
    std::shared_ptr<cPalette> palette_;
    quantise::Dithering dithering_ = quantise::Dithering::None;
    int32_t width_ = 0;
    int32_t padToMultiple_ = 1;
    int32_t height_ = 0;

    avifile::PAVIFILE file_{};
    avifile::PAVISTREAM videoStream_{};
    avifile::PAVISTREAM compressedStream_{};
    // What one frame needs while a stream is open (buffer, DIB section, DCs).
    std::unique_ptr<avi::FrameConverter> converter_;
    int32_t nextSample_ = 0;
    // Whether the current file's writing already raised an error.
    bool errorRaised_ = false;
    avifile::AVISTREAMINFO streamHeader_{};
    avifile::AVICOMPRESSOPTIONS compressOptions_{};
    gdi::BITMAPINFOHEADER frameFormat_{};
    avi::FrameList frames_;
};

}  // namespace sw
