#include "media/MovieDecoder.h"

#include <algorithm>
#include <cmath>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace sw::media {

namespace {

// The largest picture side a movie may claim: beyond 8K with room to spare,
// small enough that a hostile header cannot make a frame's buffer huge.
constexpr int kMaxSide = 16384;

// libavformat's names of the demuxers of the containers movies are written in.
constexpr const char* kContainers = "avi,mov,matroska,gif,apng,webp_pipe";

// Room after a frame's last pixel for the scaler's overrun, with a margin
// for wider vector units than the 16 pixels seen.
constexpr size_t kScalerOverrun = 256;

bool SizeFits(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

}  // namespace

struct MovieDecoder::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    AVPacket* first = av_packet_alloc();  // read at opening, sent before any other
    bool firstPending = false;
    int stream = -1;
    AVRational rate{25, 1};
    int64_t nextIndex = 0;  // the index a frame without a timestamp gets
    bool drained = false;
    // An 8-bit stream's colours come with its first packet only (the AVI
    // demuxer's way); kept, so a frame reached by seeking has them too.
    std::vector<uint8_t> palette;

    // Sends one packet of the stream, with the colours when it has none.
    bool NotePalette(const AVPacket* pkt) {
        size_t size = 0;
        const uint8_t* own = av_packet_get_side_data(pkt, AV_PKT_DATA_PALETTE, &size);
        if (own && size > 0) palette.assign(own, own + size);
        return own && size > 0;
    }

    void Send(AVPacket* pkt) {
        if (!NotePalette(pkt) && !palette.empty()) {
            uint8_t* copy = av_packet_new_side_data(pkt, AV_PKT_DATA_PALETTE, palette.size());
            if (copy) std::copy(palette.begin(), palette.end(), copy);
        }
        avcodec_send_packet(codec, pkt);
    }

    ~State() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        av_packet_free(&first);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    int64_t IndexOf(const AVFrame& decoded) {
        const int64_t pts = decoded.best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE) return nextIndex;
        const AVStream& s = *format->streams[stream];
        const int64_t start = s.start_time == AV_NOPTS_VALUE ? 0 : s.start_time;
        // In doubles: a damaged file's timestamps may be far apart enough
        // to overflow their difference.
        const double seconds = (double(pts) - double(start)) * av_q2d(s.time_base);
        return std::llround(seconds * av_q2d(rate));
    }

    bool Receive(DecodedFrame& out) {
        if (avcodec_receive_frame(codec, frame) != 0) return false;
        if (!SizeFits(frame->width, frame->height)) {
            av_frame_unref(frame);
            return false;
        }
        out.index = IndexOf(*frame);
        nextIndex = out.index + 1;
        out.width = frame->width;
        out.height = frame->height;
        // libswscale's vector code writes whole blocks of pixels: up to 60
        // bytes past the last pixel for a width that is not a multiple of 16.
        // They land in room of our own, which the frame then leaves unused.
        const size_t bytes = size_t(out.width) * out.height * 4;
        out.bgrx.resize(bytes + kScalerOverrun);
        scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                      AVPixelFormat(frame->format), out.width, out.height,
                                      AV_PIX_FMT_BGR0, SWS_POINT, nullptr, nullptr, nullptr);
        uint8_t* planes[4] = {out.bgrx.data()};
        int strides[4] = {out.width * 4};
        const bool ok = scaler && sws_scale(scaler, frame->data, frame->linesize, 0,
                                            frame->height, planes, strides) == frame->height;
        out.bgrx.resize(bytes);  // keeps its capacity: the overrun stays in our allocation
        av_frame_unref(frame);
        return ok;
    }
};

MovieDecoder::MovieDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
MovieDecoder::~MovieDecoder() = default;

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::string& path, std::string& failure) {
    auto state = std::make_unique<State>();
    auto reason = [&](int code) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(code, text, sizeof text);
        failure = path + " cannot be played: " + text;
        return nullptr;
    };
    if (!state->packet || !state->frame || !state->first) return reason(AVERROR(ENOMEM));
    // Only the containers a movie is written in, read from the file itself:
    // a playlist or a reference movie would have the player fetch other
    // files or open network addresses named inside it.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int opened = avformat_open_input(&state->format, path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) return reason(opened);
    if (int code = avformat_find_stream_info(state->format, nullptr); code < 0) return reason(code);
    const AVCodec* decoder = nullptr;
    state->stream = av_find_best_stream(state->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (state->stream < 0) return reason(state->stream);
    const AVStream& stream = *state->format->streams[state->stream];
    state->codec = avcodec_alloc_context3(decoder);
    if (!state->codec) return reason(AVERROR(ENOMEM));
    avcodec_parameters_to_context(state->codec, stream.codecpar);
    if (int code = avcodec_open2(state->codec, decoder, nullptr); code < 0) return reason(code);
    const int width = state->codec->width, height = state->codec->height;
    if (width <= 0 || height <= 0) {
        failure = path +
                  " cannot be played: this system's libavcodec cannot read the size of its pictures";
        return nullptr;
    }
    if (!SizeFits(width, height)) {
        failure = path + " cannot be played: its pictures are " + std::to_string(width) + " x " +
                  std::to_string(height) + " pixels, more than " + std::to_string(kMaxSide) +
                  " on a side";
        return nullptr;
    }
    // The first packet now, before any seek drops the demuxer's buffer: it
    // carries an 8-bit stream's colours.
    while (av_read_frame(state->format, state->first) >= 0) {
        if (state->first->stream_index == state->stream) {
            state->NotePalette(state->first);
            state->firstPending = true;
            break;
        }
        av_packet_unref(state->first);
    }
    const AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
    if (rate.num > 0 && rate.den > 0) state->rate = rate;
    return std::unique_ptr<MovieDecoder>(new MovieDecoder(std::move(state)));
}

int MovieDecoder::Width() const { return state_->codec->width; }
int MovieDecoder::Height() const { return state_->codec->height; }
int MovieDecoder::RateNum() const { return state_->rate.num; }
int MovieDecoder::RateDen() const { return state_->rate.den; }

int64_t MovieDecoder::FrameCount() const {
    const AVStream& stream = *state_->format->streams[state_->stream];
    if (stream.nb_frames > 0) return stream.nb_frames;
    if (stream.duration > 0) {
        const double frames =
            double(stream.duration) * av_q2d(stream.time_base) * av_q2d(state_->rate);
        // A damaged header's duration may be beyond any count of frames.
        if (frames >= 0 && frames < 1e15) return std::llround(frames);
    }
    return 0;
}

int64_t MovieDecoder::PayloadBytes() {
    State& s = *state_;
    s.firstPending = false;  // read again from the start
    av_packet_unref(s.first);
    av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BACKWARD);
    int64_t total = 0;
    while (av_read_frame(s.format, s.packet) >= 0) {
        if (s.packet->stream_index == s.stream) {
            total += s.packet->size;
            s.NotePalette(s.packet);
        }
        av_packet_unref(s.packet);
    }
    av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(s.codec);
    s.drained = false;
    s.nextIndex = 0;
    return total;
}

std::optional<DecodedFrame> MovieDecoder::Next() {
    State& s = *state_;
    DecodedFrame out;
    if (s.firstPending) {
        s.firstPending = false;
        s.Send(s.first);
        av_packet_unref(s.first);
    }
    while (true) {
        if (s.Receive(out)) return out;
        if (s.drained) return std::nullopt;
        const int read = av_read_frame(s.format, s.packet);
        if (read < 0) {
            avcodec_send_packet(s.codec, nullptr);  // the frames still held come out now
            s.drained = true;
            continue;
        }
        if (s.packet->stream_index == s.stream) s.Send(s.packet);
        av_packet_unref(s.packet);
    }
}

std::optional<DecodedFrame> MovieDecoder::At(int64_t index) {
    State& s = *state_;
    const AVStream& stream = *s.format->streams[s.stream];
    const int64_t start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    int64_t target = 0;
    if (__builtin_add_overflow(start, av_rescale_q(index, av_inv_q(s.rate), stream.time_base),
                               &target)) {
        return std::nullopt;  // a damaged file's start lies beyond any frame
    }
    if (av_seek_frame(s.format, s.stream, target, AVSEEK_FLAG_BACKWARD) >= 0) {
        s.firstPending = false;
        av_packet_unref(s.first);
        avcodec_flush_buffers(s.codec);
        s.drained = false;
        s.nextIndex = 0;
    }
    while (auto frame = Next()) {
        if (frame->index >= index) return frame->index == index ? frame : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace sw::media
