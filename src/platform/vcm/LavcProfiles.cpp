#include <algorithm>
#include <cmath>
#include <string>

#include "platform/vcm/LavcProfile.h"

namespace sw::vcm {
namespace {

// Quality 10000 is the finest quantiser, 0 the coarsest (31). The steps grow
// with the quantiser, as the loss it causes does: the default 8500 gives 3.
int QuantiserFor(int32_t quality) {
    const double coarseness = double(ICQUALITY_HIGH - quality) / ICQUALITY_HIGH;
    return std::clamp(int(std::lround(1 + std::pow(31.0, coarseness))), 1, 31);
}

void UseQuantiser(AVCodecContext* context, int32_t quality) {
    context->flags |= AV_CODEC_FLAG_QSCALE;
    context->global_quality = FF_QP2LAMBDA * QuantiserFor(quality);
}

// The codec's own defaults search motion exhaustively at zlib level 9, about a
// frame a second at 640x480; a range of 1 at level 6 is some fifteen times
// faster for a small loss in size.
void ConfigureZmbv(AVCodecContext* context, AVDictionary**, const CompressSettings&) {
    context->compression_level = 6;
    context->me_range = 1;
}

void ConfigureIntraOnly(AVCodecContext* context, AVDictionary**, const CompressSettings&) {
    context->gop_size = 1;
}

// No B-frames, so the order in the file is the order of display; no look-ahead,
// so every frame handed in comes straight back compressed.
void ConfigureH264(AVCodecContext* context, AVDictionary** options, const CompressSettings& s) {
    const int crf = std::clamp((ICQUALITY_HIGH - s.quality) * 23 / 1500, 0, 51);
    av_dict_set(options, "preset", "veryfast", 0);
    av_dict_set(options, "tune", "zerolatency", 0);
    av_dict_set(options, "forced-idr", "1", 0);
    av_dict_set(options, "crf", std::to_string(crf).c_str(), 0);
    context->max_b_frames = 0;
}

void ConfigureMpeg4(AVCodecContext* context, AVDictionary**, const CompressSettings& s) {
    UseQuantiser(context, s.quality);
    context->max_b_frames = 0;
}

void ConfigureNothing(AVCodecContext*, AVDictionary**, const CompressSettings&) {}

}  // namespace

const std::vector<LavcProfile>& LavcProfiles() {
    // Never destroyed, like the compressors that point into it.
    static const auto* profiles = new std::vector<LavcProfile>{
        {"ZMBV", u"ZMBV", u"Zip Motion Blocks Video", {"zmbv"}, AV_PIX_FMT_PAL8, AV_PIX_FMT_BGR0,
         0, VIDCF_TEMPORAL, 0, 100, 1, 1, ConfigureZmbv},
        {"MPNG", u"MPNG", u"PNG frames (lossless)", {"png"}, AV_PIX_FMT_PAL8, AV_PIX_FMT_RGB24, 0,
         0, 0, 1, 1, 1, ConfigureNothing},
        {"FFV1", u"FFV1", u"FFmpeg video codec #1 (lossless)", {"ffv1"}, AV_PIX_FMT_NONE,
         AV_PIX_FMT_BGR0, 0, 0, 0, 1, 1, 1, ConfigureIntraOnly},
        {"HFYU", u"Huffyuv", u"Huffyuv lossless codec", {"huffyuv"}, AV_PIX_FMT_NONE,
         AV_PIX_FMT_RGB24, 24, 0, 0, 1, 1, 1, ConfigureNothing},
        {"H264", u"H.264", u"H.264 / AVC (x264)", {"libx264"}, AV_PIX_FMT_NONE,
         AV_PIX_FMT_YUV420P, 24, VIDCF_QUALITY | VIDCF_TEMPORAL, 8500, 250, 0, 2, ConfigureH264},
        {"XVID", u"Xvid", u"Xvid MPEG-4 part 2", {"libxvid", "mpeg4"}, AV_PIX_FMT_NONE,
         AV_PIX_FMT_YUV420P, 24, VIDCF_QUALITY | VIDCF_TEMPORAL, 8500, 250, 1, 2, ConfigureMpeg4},
        {"CRAM", u"MS Video 1", u"Microsoft Video 1", {"msvideo1"}, AV_PIX_FMT_NONE,
         AV_PIX_FMT_RGB555LE, 16, VIDCF_TEMPORAL, 0, 30, 1, 4, ConfigureNothing},
        {"cvid", u"Cinepak", u"Cinepak Codec by Radius", {"cinepak"}, AV_PIX_FMT_NONE,
         AV_PIX_FMT_RGB24, 24, VIDCF_TEMPORAL, 0, 12, 1, 4, ConfigureNothing},
    };
    return *profiles;
}

}  // namespace sw::vcm
