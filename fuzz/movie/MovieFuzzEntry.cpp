/*
 * Puts the input in a scratch file, opens it with the movie decoder and checks the size and pixel
 * count of the frames that come out. One decoder serves reading in order, seeking and reading on,
 * so each step starts from the state the last one left. A file that is refused ends the check
 * early.
 */
#include "movie/MovieFuzzEntry.h"

#include <string>

extern "C" {
#include <libavutil/log.h>
}

#include "jasc/FuzzSupport.h"
#include "media/MovieDecoder.h"

namespace sw::fuzz {

namespace {

// Enough frames to pass a keyframe interval and the decoder's delay, few
// enough that one input stays fast.
constexpr int kFramesInOrder = 40;

void CheckFrame(const media::DecodedFrame& frame) {
    Require(frame.width > 0 && frame.height > 0, "a decoded frame has a size");
    Require(frame.bgrx.size() == size_t(frame.width) * size_t(frame.height) * 4,
            "a decoded frame holds its pixels");
}

}  // namespace

void CheckMovieFile(const uint8_t* data, size_t size) {
    // Static, so one path serves the whole process; Write truncates it for each input.
    static const ScratchFile file("movie");
    av_log_set_level(AV_LOG_QUIET);  // libav's warnings about damaged input would bury the report
    file.Write(data, size);
    std::string failure;
    auto movie = media::MovieDecoder::Open(file.path(), failure);
    if (!movie) {
        Require(failure.find(file.path()) != std::string::npos, "a refusal names the file");
        return;
    }
    Require(movie->Width() > 0 && movie->Height() > 0, "an opened movie has a size");
    Require(movie->RateNum() > 0 && movie->RateDen() > 0, "an opened movie has a rate");
    (void)movie->FrameCount();
    for (int i = 0; i < kFramesInOrder; ++i) {
        auto frame = movie->Next();
        if (!frame) break;
        CheckFrame(*frame);
    }
    const uint8_t tail = size > 0 ? data[size - 1] : 0;
    // A last byte of 200 asks for frames 0, 200 and the last one. An index outside the movie may
    // yield nothing, but never another frame.
    for (int64_t index : {int64_t(tail % 8), int64_t(tail), movie->FrameCount() - 1}) {
        if (auto frame = movie->At(index)) {
            CheckFrame(*frame);
            Require(frame->index == index, "a sought frame is the one asked for");
        }
    }
    (void)movie->PayloadBytes();
    // Reading on must also work after a seek, including one that found nothing.
    if (auto frame = movie->Next()) CheckFrame(*frame);
}

}  // namespace sw::fuzz
