#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/container/Formats.h"

namespace sw::container {

// What a movie in one of libavformat's containers is made of. The frame
// size is the stream's own: the caller pads odd sizes for 4:2:0 codecs.
struct ContainerSettings {
    Format format = Format::Mp4;
    std::string codec;  // a name of FormatInfo::codecs
    int width = 0;
    int height = 0;
    // Frames per second as a fraction: 25/1, 30000/1001.
    int rateNum = 25;
    int rateDen = 1;
    std::optional<int> quality;  // 1..100; the codec's own default when absent
    int loop = 0;                // GIF, APNG, WebP: 0 plays forever, N plays N times
    // Frames compressed already by one of the AVI catalogue's compressors
    // (Matroska): their format, a BITMAPINFOHEADER and then its colour table
    // or codec data, stored as Video for Windows stores it. Empty when the
    // frames come as pixels for the codec above.
    std::vector<uint8_t> compressedFormat;
};

// Writes one video stream through libavformat into a temporary file beside
// the path and gives it the path's name only once it is complete and on the
// disk (the AVI library's ReplacingFile), so a failed or cancelled movie
// leaves whatever the path held. Frames come as the AVI writer lays them
// out: bottom-up rows, 24-bit BGR, or 8-bit indices with a 256-entry
// palette for GIF. Failures raise sw::Error with source
// "stillweave.ContainerFile", the path and libav's reason as the detail.
class ContainerFile {
public:
    enum ErrorCode : int32_t {
        kOpenFailed = 1,       // the file or the muxer could not be made
        kEncoderFailed = 2,    // the codec could not be opened with these settings
        kWriteFailed = 3,      // a frame could not be encoded or written
        kFinishFailed = 4,     // the file could not be completed
    };
    static constexpr uint32_t kErrorBase = 0x80053400u;

    // Virtual, so a program that opens the codec module at run time calls
    // the module's code without linking it (modules::Codecs makes one).
    ContainerFile();
    virtual ~ContainerFile();  // discards a file that was not completed
    ContainerFile(const ContainerFile&) = delete;
    ContainerFile& operator=(const ContainerFile&) = delete;

    virtual void Open(const std::string& path, const ContainerSettings& settings);
    // `rows` points at the first stored (bottom) row, `stride` bytes apart;
    // `palette` is 256 entries of 0x00RRGGBB for 8-bit frames.
    virtual void WriteFrame(const uint8_t* rows, int stride, const uint32_t* palette = nullptr);
    // One frame compressed already (compressedFormat), shown from frame
    // number `frame` on: a frame number skipped shows the frame before longer.
    virtual void WriteCompressedFrame(const uint8_t* data, size_t size, bool key, int64_t frame);
    // The frame before shown for one more frame's time.
    virtual void RepeatFrame();
    // Completes the file and puts it in place.
    virtual void Close();
    // Removes the new file; never raises.
    virtual void Discard();
    virtual bool IsOpen() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sw::container
