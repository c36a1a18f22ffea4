#include "platform/vcm/LavcEncoder.h"

#include <cstring>

extern "C" {
#include <libavutil/log.h>
}

namespace sw::vcm {
namespace {

// Encoders explain refusals on the log; a refusal is an answer here, not a
// fault, so only fatal messages get through.
void QuietenLibav() {
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    (void)quiet;
}

}  // namespace

CodecContextPtr OpenEncoder(const LavcSpec& spec, const AVCodec* encoder, int32_t width,
                            int32_t height, AVPixelFormat format, const CompressSettings& settings) {
    QuietenLibav();
    CodecContextPtr context(avcodec_alloc_context3(encoder));
    if (!context) {
        return nullptr;
    }
    context->width = width;
    context->height = height;
    context->pix_fmt = format;
    context->time_base = AVRational{1, 25};
    context->framerate = AVRational{25, 1};
    context->gop_size = settings.keyFrameEvery;
    context->max_b_frames = 0;
    context->thread_count = spec.threads;
    // Frame threads would hold frames back; slices keep one packet per frame.
    context->thread_type = FF_THREAD_SLICE;
    AVDictionary* options = nullptr;
    spec.configure(context.get(), &options, settings);
    const int opened = avcodec_open2(context.get(), encoder, &options);
    av_dict_free(&options);
    return opened < 0 ? nullptr : std::move(context);
}

LavcSession::LavcSession(CodecContextPtr context, const InputFormat& input)
    : context_(std::move(context)), input_(input), frame_(av_frame_alloc()),
      packet_(av_packet_alloc()) {
    if (frame_ == nullptr) {
        return;
    }
    frame_->width = input_.width;
    frame_->height = input_.height;
    frame_->format = context_->pix_fmt;
    if (av_frame_get_buffer(frame_, 0) < 0) {
        av_frame_free(&frame_);
        return;
    }
    if (context_->pix_fmt != AV_PIX_FMT_PAL8) {
        scaler_ = sws_getContext(input_.width, input_.height, AV_PIX_FMT_BGR24, input_.width,
                                 input_.height, context_->pix_fmt,
                                 SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr,
                                 nullptr, nullptr);
        if (scaler_ == nullptr) {
            av_frame_free(&frame_);
        }
    }
}

LavcSession::~LavcSession() {
    sws_freeContext(scaler_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
}

// The input's rows are bottom-up; libavcodec wants them top-down.
bool LavcSession::FillFrame(const uint8_t* input) {
    if (av_frame_make_writable(frame_) < 0) {
        return false;
    }
    const uint8_t* lastRow = input + input_.stride * size_t(input_.height - 1);
    if (scaler_ == nullptr) {
        for (int32_t y = 0; y < input_.height; ++y) {
            std::memcpy(frame_->data[0] + size_t(y) * frame_->linesize[0],
                        lastRow - input_.stride * size_t(y), size_t(input_.width));
        }
        auto* palette = reinterpret_cast<uint32_t*>(frame_->data[1]);
        for (size_t i = 0; i < input_.palette.size(); ++i) {
            const RGBQUAD& entry = input_.palette[i];
            palette[i] = 0xFF000000u | uint32_t(entry.rgbRed) << 16 |
                         uint32_t(entry.rgbGreen) << 8 | entry.rgbBlue;
        }
        return true;
    }
    const uint8_t* sources[4] = {lastRow, nullptr, nullptr, nullptr};
    const int strides[4] = {-int(input_.stride), 0, 0, 0};
    return sws_scale(scaler_, sources, strides, 0, input_.height, frame_->data,
                     frame_->linesize) == input_.height;
}

bool LavcSession::Compress(const uint8_t* input, bool forceKey, Packet& packet) {
    if (!Ready() || !FillFrame(input)) {
        return false;
    }
    frame_->pts = nextPts_++;
    // Encoders with a fixed quantiser read it from each frame.
    frame_->quality = context_->global_quality;
    frame_->pict_type = forceKey ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    if (avcodec_send_frame(context_.get(), frame_) < 0 ||
        avcodec_receive_packet(context_.get(), packet_) < 0) {
        return false;
    }
    packet.data.assign(packet_->data, packet_->data + packet_->size);
    packet.key = (packet_->flags & AV_PKT_FLAG_KEY) != 0;
    av_packet_unref(packet_);
    return true;
}

}  // namespace sw::vcm
