#pragma once

#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include "platform/vcm/Compressor.h"
#include "platform/vcm/LavcProfile.h"

namespace sw::vcm {

struct CodecContextFree {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextFree>;

// An encoder opened for frames of the given size and pixel format, or null
// when the encoder refuses them. Settings must be resolved (no zeros).
CodecContextPtr OpenEncoder(const LavcProfile& profile, const AVCodec* encoder, int32_t width,
                            int32_t height, AVPixelFormat format, const CompressSettings& settings);

// Compresses bottom-up frames with an opened encoder, one packet per frame.
class LavcSession : public CompressorSession {
public:
    LavcSession(CodecContextPtr context, const InputFormat& input);
    ~LavcSession() override;
    LavcSession(const LavcSession&) = delete;
    LavcSession& operator=(const LavcSession&) = delete;

    bool Ready() const { return frame_ != nullptr && source_ != nullptr && packet_ != nullptr; }
    bool Compress(const uint8_t* frame, bool forceKey, std::deque<Packet>& done) override;
    bool Finish(std::deque<Packet>& done) override;

private:
    bool FillFrame(const uint8_t* input);
    AVFrame* NewFrame() const;
    // A frame no encoder thread still holds, for the next picture.
    AVFrame* FreeFrame();
    // Takes every finished packet; false when the encoder failed.
    bool Receive(std::deque<Packet>& done);

    CodecContextPtr context_;
    InputFormat input_;
    // Frames the encoder may still hold: frame threads keep a reference to a
    // frame until they have encoded it. A frame is filled again only once it
    // is free, so no frame is copied to make it writable (which would copy
    // the old picture into a new buffer just to overwrite it).
    std::vector<AVFrame*> frames_;
    AVFrame* frame_ = nullptr;  // the one filled last
    AVFrame* source_ = nullptr;  // describes the caller's rows for the scaler
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int64_t nextPts_ = 0;
};

}  // namespace sw::vcm
