#include "platform/vcm/LavcEncoder.h"

#include <cstring>

extern "C" {
#include <libavutil/log.h>
#include <libavutil/opt.h>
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

// Bottom-up BGR rows to the encoder's format. The colour conversion costs
// as much as the encoding itself, so it runs in slices on every core; each
// output row is computed from the same input rows as with one thread, so the
// picture is the same. Plain bicubic is also what ffmpeg itself uses.
SwsContext* NewScaler(int32_t width, int32_t height, AVPixelFormat target) {
    SwsContext* scaler = sws_alloc_context();
    if (scaler == nullptr) return nullptr;
    const bool set = av_opt_set_int(scaler, "srcw", width, 0) >= 0 &&
                     av_opt_set_int(scaler, "srch", height, 0) >= 0 &&
                     av_opt_set_pixel_fmt(scaler, "src_format", AV_PIX_FMT_BGR24, 0) >= 0 &&
                     av_opt_set_int(scaler, "dstw", width, 0) >= 0 &&
                     av_opt_set_int(scaler, "dsth", height, 0) >= 0 &&
                     av_opt_set_pixel_fmt(scaler, "dst_format", target, 0) >= 0 &&
                     av_opt_set_int(scaler, "sws_flags", SWS_BICUBIC, 0) >= 0 &&
                     av_opt_set_int(scaler, "threads", 0, 0) >= 0;  // 0: one per core
    if (!set || sws_init_context(scaler, nullptr, nullptr) < 0) {
        sws_freeContext(scaler);
        return nullptr;
    }
    return scaler;
}

}  // namespace

CodecContextPtr OpenEncoder(const LavcProfile& profile, const AVCodec* encoder, int32_t width,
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
    // Encoders that can encode several frames at once do so on every core,
    // each frame whole, as with one thread (the packets come some frames
    // later); the others cut frames into slices where the profile allows.
    if ((encoder->capabilities & AV_CODEC_CAP_FRAME_THREADS) != 0) {
        context->thread_count = 0;  // one per core
        context->thread_type = FF_THREAD_FRAME;
    } else {
        context->thread_count = profile.threads;
        context->thread_type = FF_THREAD_SLICE;
    }
    AVDictionary* options = nullptr;
    profile.configure(context.get(), &options, settings);
    const int opened = avcodec_open2(context.get(), encoder, &options);
    av_dict_free(&options);
    return opened < 0 ? nullptr : std::move(context);
}

LavcSession::LavcSession(CodecContextPtr context, const InputFormat& input)
    : context_(std::move(context)), input_(input), source_(av_frame_alloc()),
      packet_(av_packet_alloc()) {
    frame_ = NewFrame();
    if (frame_ == nullptr) {
        return;
    }
    frames_.push_back(frame_);
    if (context_->pix_fmt != AV_PIX_FMT_PAL8) {
        scaler_ = NewScaler(input_.width, input_.height, context_->pix_fmt);
        if (scaler_ == nullptr) {
            frame_ = nullptr;
        }
    }
}

LavcSession::~LavcSession() {
    sws_freeContext(scaler_);
    av_packet_free(&packet_);
    av_frame_free(&source_);
    for (AVFrame*& frame : frames_) {
        av_frame_free(&frame);
    }
}

AVFrame* LavcSession::NewFrame() const {
    AVFrame* frame = av_frame_alloc();
    if (frame == nullptr) {
        return nullptr;
    }
    frame->width = input_.width;
    frame->height = input_.height;
    frame->format = context_->pix_fmt;
    if (av_frame_get_buffer(frame, 0) < 0) {
        av_frame_free(&frame);
    }
    return frame;
}

AVFrame* LavcSession::FreeFrame() {
    for (AVFrame* frame : frames_) {
        if (av_frame_is_writable(frame)) {
            return frame;
        }
    }
    // Frame threads hold at most a frame each; past a few more, copying is
    // the lesser evil.
    constexpr size_t kMostFrames = 16;
    if (frames_.size() >= kMostFrames) {
        return av_frame_make_writable(frames_.front()) < 0 ? nullptr : frames_.front();
    }
    AVFrame* frame = NewFrame();
    if (frame != nullptr) {
        frames_.push_back(frame);
    }
    return frame;
}

// The input's rows are bottom-up; libavcodec wants them top-down.
bool LavcSession::FillFrame(const uint8_t* input) {
    AVFrame* const free = FreeFrame();
    if (free == nullptr) {
        return false;
    }
    frame_ = free;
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
    source_->data[0] = const_cast<uint8_t*>(lastRow);
    source_->linesize[0] = -int(input_.stride);
    source_->width = input_.width;
    source_->height = input_.height;
    source_->format = AV_PIX_FMT_BGR24;
    return sws_scale_frame(scaler_, frame_, source_) >= 0;
}

bool LavcSession::Compress(const uint8_t* input, bool forceKey, std::deque<Packet>& done) {
    if (!Ready() || !FillFrame(input)) {
        return false;
    }
    frame_->pts = nextPts_++;
    // Encoders with a fixed quantiser read it from each frame.
    frame_->quality = context_->global_quality;
    frame_->pict_type = forceKey ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    return avcodec_send_frame(context_.get(), frame_) >= 0 && Receive(done);
}

bool LavcSession::Finish(std::deque<Packet>& done) {
    return Ready() && avcodec_send_frame(context_.get(), nullptr) >= 0 && Receive(done);
}

bool LavcSession::Receive(std::deque<Packet>& done) {
    for (;;) {
        const int received = avcodec_receive_packet(context_.get(), packet_);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
            return true;
        }
        if (received < 0) {
            return false;
        }
        Packet& packet = done.emplace_back();
        packet.data.assign(packet_->data, packet_->data + packet_->size);
        packet.key = (packet_->flags & AV_PKT_FLAG_KEY) != 0;
        av_packet_unref(packet_);
    }
}

}  // namespace sw::vcm
