/*
 * Writes a movie through libavformat, either by encoding bitmap rows or by storing packets that
 * are compressed already. For encoded movies the caller's thread fills a free frame and queues it,
 * while a second thread encodes it and hands the packets to the muxer; copied packets go to the
 * muxer directly on the caller's thread. The frame lists, the job queue and the first failure are
 * shared under one mutex, and a failure on the encoder thread is raised by a later call from the
 * caller. Close drains the queue, stops the thread, writes the trailer and only then puts the file
 * in place. Any other way out destroys the State, which removes the temporary file.
 */
#include "platform/container/ContainerFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "platform/avifile/ReplacingFile.h"
#include "platform/container/GifImages.h"
#include "platform/container/Yuv420Rows.h"
#include "platform/runtime/Error.h"

namespace sw::container {
namespace {

constexpr int kIoBufferBytes = 1 << 16;
// Encoder frames: one being filled, one waiting, one being encoded and the
// last one encoded, kept for repeats.
constexpr size_t kFramesInFlight = 4;
// A GIF pixel keeps the colour it shows while the new one is this close
// (RGB distance in levels): small enough to stay under what the palette's
// own rounding costs, large enough to leave more pixels transparent.
constexpr int kGifKeptDistance = 7;

const char* DescriptionOf(ContainerFile::ErrorCode code) {
    switch (code) {
        case ContainerFile::kOpenFailed: return "The movie file could not be created.";
        case ContainerFile::kEncoderFailed: return "The video encoder could not be started.";
        case ContainerFile::kWriteFailed: return "A frame could not be written to the movie.";
        case ContainerFile::kFinishFailed: return "The movie could not be completed.";
    }
    return "";
}

std::string AvText(int status) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(status, text, sizeof text);
    return text;
}

// The result also steers Fill: PAL8 rows are copied, YUV420P may take the direct conversion, and
// the others go through the scaler.
AVPixelFormat EncoderPixels(const std::string& codec) {
    if (codec == "gif") return AV_PIX_FMT_PAL8;
    if (codec == "ffv1") return AV_PIX_FMT_0RGB32;  // B, G, R, X in memory: lossless
    if (codec == "apng") return AV_PIX_FMT_RGB24;
    if (codec == "webp") return AV_PIX_FMT_RGB32;   // B, G, R, A in memory
    return AV_PIX_FMT_YUV420P;
}

// Codec-specific settings: the quality mapped onto each codec's own scale,
// each codec's usual default without one.
void SetCodecOptions(AVCodecContext* codec, const CodecInfo& info, const char* encoder,
                     const std::optional<int>& quality) {
    // These are private options of the chosen encoder, so they have to be set before
    // avcodec_open2. The status of av_opt_set is ignored: an option the encoder lacks leaves its
    // default in force.
    const std::string name = info.name;
    const auto set = [codec](const char* key, const std::string& value) {
        av_opt_set(codec->priv_data, key, value.c_str(), 0);
    };
    if (name == "webp") {
        set("lossless", quality ? "0" : "1");
        if (quality) codec->global_quality = 0, set("quality", std::to_string(*quality));
        return;
    }
    // A lossless codec has no quality scale, so a requested quality is ignored here.
    if (!info.lossy) return;
    const int crf = quality ? QualitySetting(info, *quality) : DefaultCrf(info);
    set("crf", std::to_string(crf));
    if (name == "h264") {
        set("preset", "medium");
        if (crf > 0) set("profile", "high");  // lossless needs High 4:4:4 Predictive
    } else if (name == "hevc") {
        set("x265-params", "log-level=error");
    } else if (name == "vp9") {
        codec->bit_rate = 0;  // constant quality
        set("row-mt", "1");
        set("cpu-used", "4");
    } else if (std::string(encoder) == "libaom-av1") {
        // As for VP9, a zero bit rate lets crf alone decide the quality.
        codec->bit_rate = 0;
        set("cpu-used", "6");
    }
}

// BT.709 for HD and above, BT.601 below; limited range for 4:2:0.
void TagColours(AVCodecContext* codec) {
    if (codec->pix_fmt != AV_PIX_FMT_YUV420P) return;
    // A height of 720 gets BT.709 and 719 gets BT.601. MakeFrames and Fill read the colour space
    // back from the codec, so the conversion matches the tag.
    const bool hd = codec->height >= 720;
    codec->color_primaries = hd ? AVCOL_PRI_BT709 : AVCOL_PRI_SMPTE170M;
    codec->color_trc = hd ? AVCOL_TRC_BT709 : AVCOL_TRC_SMPTE170M;
    codec->colorspace = hd ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
    codec->color_range = AVCOL_RANGE_MPEG;
}

// The muxer's write callback. write may take only part of the bytes, so the loop goes on until all
// are out; an interrupted call is repeated, and any other failure goes back as a negative AVERROR.
int WritePacket(void* opaque, uint8_t* bytes, int size) {
    const int fd = *static_cast<int*>(opaque);
    int done = 0;
    while (done < size) {
        const ssize_t wrote = ::write(fd, bytes + done, size_t(size - done));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return AVERROR(errno ? errno : EIO);
        done += int(wrote);
    }
    return size;
}

int64_t Seek(void* opaque, int64_t offset, int whence) {
    const int fd = *static_cast<int*>(opaque);
    // libavformat asks for the file's size this way, not for a move, so the position is put back
    // after looking at the end.
    if (whence == AVSEEK_SIZE) {
        const off_t here = ::lseek(fd, 0, SEEK_CUR);
        const off_t end = ::lseek(fd, 0, SEEK_END);
        ::lseek(fd, here, SEEK_SET);
        return end;
    }
    // AVSEEK_FORCE is a libavformat flag that lseek does not know, so it is masked out.
    const off_t position = ::lseek(fd, offset, whence & ~AVSEEK_FORCE);
    return position < 0 ? AVERROR(errno) : position;
}

}  // namespace

// Everything one open movie needs. It stays at one heap address for its whole life, because the
// I/O context keeps a pointer to fd and the encoder thread keeps one to the State.
struct ContainerFile::State {
    std::string path;
    ContainerSettings settings;
    avifile::ReplacingFile file;
    // -1 once closed, so that Release does not close it a second time.
    int fd = -1;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVStream* stream = nullptr;
    // Null for a copied stream; WriteFrame and WriteCompressedFrame tell the two kinds of movie
    // apart by this.
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    // GIF images are made here, not by libavcodec: the rectangle, the
    // transparency and the codes on two threads.
    std::unique_ptr<GifImages> gif;
    // One packet reused throughout: av_interleaved_write_frame takes its data over and leaves it
    // blank.
    AVPacket* packet = nullptr;

    // The encoder and the muxer run on a thread of their own, so the next
    // frame's colour conversion overlaps the encoding of this one and the
    // encoder's threads never wait for it. A job is a filled frame, or none
    // for a repeat of the last one.
    std::vector<AVFrame*> frames;
    // Owned by `frames`, like the pointers in jobs and lastEncoded. A frame is in one place at a
    // time: free, being filled, queued, being encoded or kept as the last one.
    std::vector<AVFrame*> freeFrames;
    AVFrame* lastEncoded = nullptr;  // sent again for a repeat
    std::deque<AVFrame*> jobs;
    // Guards freeFrames, jobs, failure, encoding and stopping while the encoder thread runs.
    std::mutex mutex;
    // Signalled for a new job, a finished job and the request to stop; each waiter checks its own
    // condition.
    std::condition_variable changed;
    std::exception_ptr failure;  // the encoder thread's first
    bool encoding = false;       // a job is in hand
    bool stopping = false;
    std::thread encoder;
    int64_t framesQueued = 0;
    int64_t framesWritten = 0;
    // Starts at -1 so that the first frame may start at 0.
    int64_t lastPts = -1;
    int64_t frameDuration = 1;  // in the codec's time base
    AVRational packetTimeBase{1, 25};  // frames compressed already: one a tick
    bool headerWritten = false;

    // The thread has to end first, since it uses the frames, the codec and the muxer that Release
    // frees.
    ~State() {
        StopEncoder();
        Release();
    }

    [[noreturn]] void Raise(ErrorCode code, const std::string& reason) const {
        const Error error(int32_t(kErrorBase + uint32_t(code)), SourceOf("ContainerFile"),
                          DescriptionOf(code));
        throw error.WithDetail(path + ": " + reason);
    }

    void Check(int status, ErrorCode code) const {
        if (status < 0) Raise(code, AvText(status));
    }

    // Where the frame of `index` starts: GIF counts hundredths of a second,
    // rounded from the exact time so the rounding never adds up; the others
    // count frames.
    int64_t PtsOf(int64_t index) const {
        if (settings.format != Format::Gif) return index;
        // At 30 frames a second, frames 0 to 3 start at 0, 3, 7 and 10, giving delays of 3, 4 and
        // 3. Above 100 frames a second neighbouring frames can round to the same tick; the maximum
        // with lastPts + 1 keeps the times strictly increasing.
        const int64_t pts = int64_t(std::llround(double(index) * 100.0 * settings.rateDen / settings.rateNum));
        return std::max(pts, lastPts + 1);
    }

    void OpenFile() {
        // Cleared so that a failure that sets no errno is reported as EIO and not as some older
        // error.
        errno = 0;
        fd = file.Open(path.c_str());
        if (fd < 0) Raise(kOpenFailed, std::strerror(errno ? errno : EIO));
        auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferBytes));
        io = buffer ? avio_alloc_context(buffer, kIoBufferBytes, 1, &fd, nullptr, WritePacket, Seek) : nullptr;
        // The I/O context takes over the buffer only when it was created; until then it has to be
        // freed here.
        if (!io) {
            av_free(buffer);
            Raise(kOpenFailed, AvText(AVERROR(ENOMEM)));
        }
    }

    void OpenMuxer() {
        const FormatInfo& info = InfoOf(settings.format);
        Check(avformat_alloc_output_context2(&format, nullptr, info.muxer, nullptr), kOpenFailed);
        format->pb = io;
        // Marks the I/O context as ours: libavformat does not close it, and Release frees it.
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        // MP4's front index is made by reading the file back by its name.
        const std::string& written = file.TemporaryPath().empty() ? path : file.TemporaryPath();
        // avformat_free_context frees the url, so it has to be a copy made by libavutil's
        // allocator.
        format->url = av_strdup(written.c_str());
        stream = avformat_new_stream(format, nullptr);
        if (!stream) Raise(kOpenFailed, AvText(AVERROR(ENOMEM)));
    }

    // The frames' description for the muxer and for the frame buffers; the
    // codec context is never opened.
    void OpenGifImages() {
        // GIF stores width and height in 16 bits each.
        if (settings.width > 0xFFFF || settings.height > 0xFFFF) {
            Raise(kEncoderFailed, "a GIF is at most 65535 pixels wide and high");
        }
        codec = avcodec_alloc_context3(nullptr);
        if (!codec) Raise(kEncoderFailed, AvText(AVERROR(ENOMEM)));
        codec->width = settings.width;
        codec->height = settings.height;
        codec->pix_fmt = AV_PIX_FMT_PAL8;
        // One tick is a hundredth of a second, the unit of GIF delays and of PtsOf.
        codec->time_base = AVRational{1, 100};
        AVCodecParameters* par = stream->codecpar;
        par->codec_type = AVMEDIA_TYPE_VIDEO;
        par->codec_id = AV_CODEC_ID_GIF;
        par->format = AV_PIX_FMT_PAL8;
        par->width = settings.width;
        par->height = settings.height;
        par->sample_aspect_ratio = AVRational{1, 1};
        stream->time_base = codec->time_base;
        stream->avg_frame_rate = AVRational{settings.rateNum, settings.rateDen};
        stream->r_frame_rate = stream->avg_frame_rate;
        stream->sample_aspect_ratio = par->sample_aspect_ratio;
        gif = std::make_unique<GifImages>(settings.width, settings.height, kGifKeptDistance);
    }

    void OpenEncoder() {
        if (settings.format == Format::Gif) return OpenGifImages();
        const CodecInfo* info = FindCodec(settings.codec);
        const char* name = info ? AvailableEncoder(*info) : nullptr;
        const AVCodec* encoder = name ? avcodec_find_encoder_by_name(name) : nullptr;
        if (!encoder) Raise(kEncoderFailed, "this system's libavcodec has no encoder for " + settings.codec);
        codec = avcodec_alloc_context3(encoder);
        if (!codec) Raise(kEncoderFailed, AvText(AVERROR(ENOMEM)));
        codec->width = settings.width;
        codec->height = settings.height;
        codec->pix_fmt = EncoderPixels(settings.codec);
        codec->framerate = AVRational{settings.rateNum, settings.rateDen};
        // One tick lasts one frame: at 30000/1001 frames a second the time base is 1001/30000, and
        // frame numbers serve as timestamps without rounding.
        codec->time_base = settings.format == Format::Gif ? AVRational{1, 100}
                                                           : AVRational{settings.rateDen, settings.rateNum};
        codec->sample_aspect_ratio = AVRational{1, 1};
        // Zero lets libavcodec choose the number of threads.
        codec->thread_count = 0;
        // Reads the pixel format and the height, so both are set above; the tags must be in place
        // before the codec opens to reach the stream's parameters.
        TagColours(codec);
        SetCodecOptions(codec, *info, name, settings.quality);
        // Such containers keep the codec's headers once, in the file header, not in the packets.
        // The encoder has to know this before it opens.
        if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(codec, encoder, nullptr), kEncoderFailed);
        Check(avcodec_parameters_from_context(stream->codecpar, codec), kEncoderFailed);
        // Only a wish: the muxer may choose another time base while writing the header, which is
        // why packets are rescaled later.
        stream->time_base = codec->time_base;
        stream->avg_frame_rate = codec->framerate;
        stream->r_frame_rate = codec->framerate;
        stream->sample_aspect_ratio = codec->sample_aspect_ratio;
    }

    // A stream of packets some AVI compressor made, described by its format
    // as an AVI would hold it. Uncompressed rows go top-down, with a negative
    // height saying so, because players read such Matroska frames that way.
    void OpenCopiedStream() {
        const std::vector<uint8_t>& bytes = settings.compressedFormat;
        // Reads a little-endian number at a byte offset. The bytes are a BITMAPINFOHEADER: the bit
        // count at 14, the compression code at 16, and codec data from 40 on. For the characters
        // MJPG the code is 0x47504A4D.
        const auto field = [&bytes](size_t at, size_t size) {
            uint32_t value = 0;
            for (size_t i = 0; i < size; ++i) value |= uint32_t(bytes[at + i]) << (8 * i);
            return value;
        };
        // Must come before the first call of `field`, which does not check its offsets.
        if (bytes.size() < 40) Raise(kEncoderFailed, "the compressor gave no frame format");
        const uint32_t compression = field(16, 4);
        AVCodecParameters* par = stream->codecpar;
        par->codec_type = AVMEDIA_TYPE_VIDEO;
        par->codec_tag = compression;
        const AVCodecTag* const tags[] = {avformat_get_riff_video_tags(), nullptr};
        par->codec_id = compression == 0 ? AV_CODEC_ID_RAWVIDEO : av_codec_get_id(tags, compression);
        if (par->codec_id == AV_CODEC_ID_NONE) Raise(kEncoderFailed, "Matroska knows no codec for these frames");
        par->width = settings.width;
        par->height = settings.height;
        par->bits_per_coded_sample = int(field(14, 2));
        const size_t extra = bytes.size() - 40;
        if (extra > 0 && compression != 0) {
            // libavcodec requires zeroed padding behind extradata, as its readers may run past the
            // end. The stream's parameters own the block and free it with the muxer.
            par->extradata = static_cast<uint8_t*>(av_mallocz(extra + AV_INPUT_BUFFER_PADDING_SIZE));
            if (!par->extradata) Raise(kOpenFailed, AvText(AVERROR(ENOMEM)));
            std::memcpy(par->extradata, bytes.data() + 40, extra);
            par->extradata_size = int(extra);
        }
        packetTimeBase = AVRational{settings.rateDen, settings.rateNum};
        stream->time_base = packetTimeBase;
        stream->avg_frame_rate = AVRational{settings.rateNum, settings.rateDen};
        stream->r_frame_rate = stream->avg_frame_rate;
        stream->sample_aspect_ratio = AVRational{1, 1};
    }

    void WriteCopied(const uint8_t* data, size_t size, bool key, int64_t index) {
        Check(av_new_packet(packet, int(size)), kWriteFailed);
        if (size > 0) std::memcpy(packet->data, data, size);
        if (key) packet->flags |= AV_PKT_FLAG_KEY;
        // Decoding and display order are taken to be the same, so both times are the frame number.
        packet->pts = packet->dts = index;
        packet->duration = 1;
        // Where the muxer counts milliseconds, frame 3 at 25 frames a second moves from 3 to 120.
        av_packet_rescale_ts(packet, packetTimeBase, stream->time_base);
        packet->stream_index = stream->index;
        Check(av_interleaved_write_frame(format, packet), kWriteFailed);
        ++framesWritten;
    }

    void WriteHeader() {
        AVDictionary* options = nullptr;
        // Uncompressed frames have no Matroska codec of their own: they go
        // in as an AVI holds them.
        if (!settings.compressedFormat.empty()) av_dict_set(&options, "allow_raw_vfw", "1", 0);
        const std::string loop = std::to_string(settings.loop);
        switch (settings.format) {
            case Format::Mp4: av_dict_set(&options, "movflags", "+faststart", 0); break;
            // GIF counts the plays after the first; none at all plays once.
            case Format::Gif:
                // Loop 0 stays 0 and repeats for ever, 1 becomes -1 for a single play, and 3
                // becomes 2 repeats after the first play.
                av_dict_set(&options, "loop", settings.loop == 0 ? "0" : std::to_string(settings.loop == 1 ? -1 : settings.loop - 1).c_str(), 0);
                break;
            case Format::Apng: av_dict_set(&options, "plays", loop.c_str(), 0); break;
            case Format::WebP: av_dict_set(&options, "loop", loop.c_str(), 0); break;
            default: break;
        }
        const int status = avformat_write_header(format, &options);
        // The muxer leaves options it did not recognise in the dictionary; it is freed before
        // Check, which may throw.
        av_dict_free(&options);
        Check(status, kOpenFailed);
        headerWritten = true;
    }

    void MakeFrames() {
        packet = av_packet_alloc();
        if (!packet) Raise(kOpenFailed, AvText(AVERROR(ENOMEM)));
        // Copied packets need no frames and no conversion.
        if (!codec) return;
        for (size_t i = 0; i < kFramesInFlight; ++i) {
            AVFrame* frame = av_frame_alloc();
            if (!frame) Raise(kOpenFailed, AvText(AVERROR(ENOMEM)));
            // Listed before its buffer is allocated, so Release frees it even when the next steps
            // fail.
            frames.push_back(frame);
            frame->format = codec->pix_fmt;
            frame->width = codec->width;
            frame->height = codec->height;
            Check(av_frame_get_buffer(frame, 0), kOpenFailed);
        }
        freeFrames = frames;
        // Palette indices are copied as they are, so no scaler is needed.
        if (codec->pix_fmt == AV_PIX_FMT_PAL8) return;
        scaler = sws_getContext(codec->width, codec->height, AV_PIX_FMT_BGR24, codec->width,
                                codec->height, codec->pix_fmt, SWS_AREA | SWS_ACCURATE_RND, nullptr,
                                nullptr, nullptr);
        if (!scaler) Raise(kOpenFailed, "no conversion to the encoder's pixels");
        if (codec->pix_fmt == AV_PIX_FMT_YUV420P) {
            const int space = codec->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_ITU601;
            // Full-range RGB in, limited-range YUV out (the 1 and the 0), with brightness
            // unchanged; contrast and saturation are 16.16 fixed point, where 1 << 16 means 1.0.
            sws_setColorspaceDetails(scaler, sws_getCoefficients(SWS_CS_DEFAULT), 1,
                                     sws_getCoefficients(space), 0, 0, 1 << 16, 1 << 16);
        }
    }

    // Rows arrive bottom-up, as in a Windows bitmap, and the frame wants them top-down.
    void Fill(AVFrame* frame, const uint8_t* rows, int stride, const uint32_t* palette) {
        // The encoder may still hold a reference to this frame's pixels from an earlier send; then
        // the frame gets a buffer of its own, so that picture is not overwritten.
        Check(av_frame_make_writable(frame), kWriteFailed);
        const int height = codec->height;
        if (codec->pix_fmt == AV_PIX_FMT_PAL8) {
            for (int y = 0; y < height; ++y) {
                // With a height of 4, output row 0 comes from input row 3. Rows are copied one by
                // one because the two strides may differ.
                std::memcpy(frame->data[0] + size_t(y) * frame->linesize[0],
                            rows + size_t(height - 1 - y) * stride, size_t(codec->width));
            }
            auto* colours = reinterpret_cast<uint32_t*>(frame->data[1]);
            // Without a palette, every entry becomes opaque black.
            for (int i = 0; i < 256; ++i) colours[i] = 0xFF000000u | (palette ? palette[i] : 0u);
            return;
        }
        // The last row in memory is the top of the picture; a negative stride then walks upwards.
        // For 480 rows of 1920 bytes it starts at byte 919680.
        const uint8_t* top = rows + size_t(height - 1) * stride;
        if (codec->pix_fmt == AV_PIX_FMT_YUV420P && Yuv420RowsTake(codec->width, height)) {
            const YuvMatrix matrix = codec->colorspace == AVCOL_SPC_BT709 ? YuvMatrix::Bt709 : YuvMatrix::Bt601;
            BgrToYuv420(top, -ptrdiff_t(stride), codec->width, height, matrix, frame->data, frame->linesize);
            return;
        }
        // Other pixel formats, and sizes that Yuv420RowsTake declines, go through the scaler.
        const uint8_t* source[4] = {top, nullptr, nullptr, nullptr};
        const int sourceStride[4] = {-stride, 0, 0, 0};
        sws_scale(scaler, source, sourceStride, 0, height, frame->data, frame->linesize);
    }

    // Gives the encoder one frame, or null to flush it, and writes all the packets it has ready.
    // An encoder may hold frames back, so one call can yield no packet or several.
    void Send(AVFrame* input) {
        Check(avcodec_send_frame(codec, input), kWriteFailed);
        for (;;) {
            const int status = avcodec_receive_packet(codec, packet);
            // EAGAIN means the encoder wants more input; EOF ends the flush. Emptying it each time
            // leaves room for the next frame.
            if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return;
            Check(status, kWriteFailed);
            // Filled in before rescaling, because frameDuration counts in the codec's time base.
            if (packet->duration <= 0) packet->duration = frameDuration;
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            Check(av_interleaved_write_frame(format, packet), kWriteFailed);
        }
    }

    void WriteGifImage(const AVFrame* frame) {
        const auto* palette = reinterpret_cast<const uint32_t*>(frame->data[1]);
        uint32_t colours[256];
        // Drops the opaque alpha byte that Fill put in, leaving plain RGB values.
        for (int i = 0; i < 256; ++i) colours[i] = palette[i] & 0xFFFFFFu;
        const std::vector<uint8_t> image =
            gif->Encode(frame->data[0], frame->linesize[0], colours, int(frameDuration));
        if (image.size() > size_t(INT_MAX)) Raise(kWriteFailed, "a GIF image larger than 2 GiB");
        Check(av_new_packet(packet, int(image.size())), kWriteFailed);
        std::memcpy(packet->data, image.data(), image.size());
        // Encode has already counted this frame, so 1 means the first image.
        if (framesWritten == 1) packet->flags |= AV_PKT_FLAG_KEY;
        packet->pts = packet->dts = frame->pts;
        packet->duration = frameDuration;
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        Check(av_interleaved_write_frame(format, packet), kWriteFailed);
    }

    // Runs on the encoder thread. A repeat passes the same frame again, which gets a new time and
    // is encoded once more.
    void Encode(AVFrame* frame) {
        frame->pts = PtsOf(framesWritten);
        lastPts = frame->pts;
        // lastPts is updated first, so this is exactly the start the next frame will get, and GIF
        // delays leave neither gap nor overlap.
        frameDuration = settings.format == Format::Gif ? PtsOf(framesWritten + 1) - frame->pts : 1;
        frame->pkt_duration = frameDuration;
        ++framesWritten;
        if (gif) return WriteGifImage(frame);
        Send(frame);
    }

    void StartEncoder() {
        encoder = std::thread([this] { RunEncoder(); });
    }

    void RunEncoder() {
        // The lock is held except while waiting and while encoding, so the caller can fill and
        // queue frames in the meantime.
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stopping || !jobs.empty(); });
            // Reached with no jobs only when stopping.
            if (jobs.empty()) return;
            AVFrame* job = jobs.front();
            jobs.pop_front();
            encoding = true;
            // After a failure, jobs are still taken but no longer encoded. That way Drain comes to
            // an end and the first failure is never replaced.
            const bool failed = failure != nullptr;
            lock.unlock();
            std::exception_ptr thrown;
            if (!failed) {
                try {
                    // A null job finds lastEncoded set, because RepeatFrame queues nothing before
                    // the first real frame.
                    Encode(job ? job : lastEncoded);
                } catch (...) {
                    thrown = std::current_exception();
                }
            }
            lock.lock();
            if (thrown) failure = thrown;
            if (job) {
                // The new frame becomes the one to repeat, and the one it displaces can be filled
                // again.
                if (lastEncoded) freeFrames.push_back(lastEncoded);
                lastEncoded = job;
            }
            encoding = false;
            // Wakes a caller waiting for a free frame as well as one waiting in Drain.
            changed.notify_all();
        }
    }

    void StopEncoder() {
        // Nothing to do when the thread never started or was joined before, as when the destructor
        // runs after Close.
        if (!encoder.joinable()) return;
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            // What is not encoded yet is not wanted; its frames stay ours.
            jobs.clear();
        }
        changed.notify_all();
        encoder.join();
    }

    // The encoder thread's failure, raised on the caller's thread.
    void RaiseFailure(std::unique_lock<std::mutex>& lock) {
        if (!failure) return;
        lock.unlock();
        std::rethrow_exception(failure);
    }

    // Holds the caller back when it is faster than the encoder: with every frame in use, it waits
    // until one is released. The frame taken belongs to the caller until it is queued or put back.
    AVFrame* TakeFreeFrame() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return failure || !freeFrames.empty(); });
        RaiseFailure(lock);
        AVFrame* frame = freeFrames.back();
        freeFrames.pop_back();
        return frame;
    }

    // `frame` null: the last frame again.
    void Queue(AVFrame* frame) {
        std::unique_lock lock(mutex);
        // The frame will not be encoded, so it goes back to the free list before the exception
        // leaves.
        if (failure && frame) freeFrames.push_back(frame);
        RaiseFailure(lock);
        jobs.push_back(frame);
        ++framesQueued;
        lock.unlock();
        changed.notify_all();
    }

    void Write(const uint8_t* rows, int stride, const uint32_t* palette) {
        AVFrame* frame = TakeFreeFrame();
        try {
            Fill(frame, rows, stride, palette);
        } catch (...) {
            // A failed conversion must return its frame; otherwise each failure would shrink the
            // pool until TakeFreeFrame waited for ever.
            const std::lock_guard lock(mutex);
            freeFrames.push_back(frame);
            throw;
        }
        Queue(frame);
    }

    // Waits until every frame queued is encoded; the encoder's failure, if any.
    void Drain() {
        std::unique_lock lock(mutex);
        // An empty queue is not enough, as the last job may still be in the encoder's hands.
        changed.wait(lock, [this] { return jobs.empty() && !encoding; });
        RaiseFailure(lock);
    }

    // Uses the codec and the muxer without the lock, so for an encoded movie the thread must have
    // been stopped before.
    void Finish() {
        // Flushes the frames the encoder held back. The GIF's codec context was never opened, and
        // a copied stream has none.
        if (codec && !gif) Send(nullptr);
        // The last frame's delay: the rest of the movie's exact length.
        if (settings.format == Format::Gif) {
            av_opt_set_int(format->priv_data, "final_delay", std::max<int64_t>(frameDuration, 1), 0);
        }
        Check(av_write_trailer(format), kFinishFailed);
        avio_flush(io);
        // Write errors stick to the I/O context, so one that surfaced only during the flush is
        // caught here.
        if (io->error < 0) Check(io->error, kFinishFailed);
        // A target written in place, such as a pipe, may not support fsync, so it is skipped
        // there.
        const bool synced = file.TemporaryPath().empty() || ::fsync(fd) == 0;
        // Saved because close may change errno.
        const int syncError = errno;
        const bool closed = ::close(fd) == 0;
        fd = -1;
        if (!synced || !closed) Raise(kFinishFailed, std::strerror(synced ? errno : syncError));
        // Comes last, so an incomplete or unsynced movie never replaces the old file.
        if (!file.PutInPlace()) Raise(kFinishFailed, std::strerror(errno ? errno : EIO));
    }

    void Release() {
        sws_freeContext(scaler);
        scaler = nullptr;
        for (AVFrame*& frame : frames) av_frame_free(&frame);
        frames.clear();
        freeFrames.clear();
        lastEncoded = nullptr;
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format) {
            avformat_free_context(format);
            format = nullptr;
        }
        if (io) {
            // Freed through the context, since libavformat may have exchanged the buffer allocated
            // in OpenFile.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (fd >= 0) ::close(fd);
        fd = -1;
        // Does nothing after a successful Finish; in every other case the unfinished file
        // disappears and the target keeps its content.
        file.Remove();
    }
};

ContainerFile::ContainerFile() = default;
ContainerFile::~ContainerFile() = default;

void ContainerFile::Open(const std::string& path, const ContainerSettings& settings) {
    // A movie still open is abandoned, not completed.
    state_.reset();
    // The encoders' own chatter would bury the program's messages; errors
    // reach the user through ours. SVT-AV1 logs by itself unless told.
    av_log_set_level(AV_LOG_ERROR);
    ::setenv("SVT_LOG", "1", 0);
    // Kept local until everything has worked: if a step throws, its destructor cleans up and this
    // object stays closed.
    auto state = std::make_unique<State>();
    state->path = path;
    state->settings = settings;
    state->OpenFile();
    state->OpenMuxer();
    const bool copied = !settings.compressedFormat.empty();
    if (copied) {
        state->OpenCopiedStream();
    } else {
        state->OpenEncoder();
    }
    // The header needs the finished stream description, and every packet needs the time base the
    // header settles, so no frame is accepted before it.
    state->WriteHeader();
    state->MakeFrames();
    // Started last, because the thread uses the packet and the frames from its first job on.
    if (!copied) state->StartEncoder();
    state_ = std::move(state);
}

// Ignored when nothing is open or when the movie takes compressed packets. An encoding error may
// show up only in a later call.
void ContainerFile::WriteFrame(const uint8_t* rows, int stride, const uint32_t* palette) {
    if (state_ && state_->codec) state_->Write(rows, stride, palette);
}

void ContainerFile::WriteCompressedFrame(const uint8_t* data, size_t size, bool key, int64_t frame) {
    if (state_ && !state_->codec) state_->WriteCopied(data, size, key, frame);
}

// Ignored before the first frame, and for copied streams, which never count queued frames.
void ContainerFile::RepeatFrame() {
    if (state_ && state_->framesQueued > 0) state_->Queue(nullptr);
}

void ContainerFile::Close() {
    if (!state_) return;
    // Moved out first, so a failure below still leaves this object closed and the unfinished file
    // removed.
    std::unique_ptr<State> state = std::move(state_);
    // Must come before StopEncoder, which throws away the jobs still waiting.
    state->Drain();
    state->StopEncoder();
    state->Finish();
}

void ContainerFile::Discard() {
    state_.reset();
}

bool ContainerFile::IsOpen() const {
    return state_ != nullptr;
}

}  // namespace sw::container
