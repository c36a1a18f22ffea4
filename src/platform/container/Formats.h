#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sw::container {

// The movie formats the program writes. AVI is our own writer's; the others
// go through libavformat's muxers.
enum class Format { Avi, Mp4, Matroska, WebM, Gif, Apng, WebP };

// One codec a container can hold, as the user names it (--codec, page 1).
struct CodecInfo {
    const char* name;   // "h264": what --codec takes
    const char* title;  // "H.264": what lists and messages show
    // libavcodec's encoders for it, the first one this system has is used.
    std::vector<const char*> encoders;
    int depth;          // 8 (palette frames) or 24
    bool lossy;         // whether --quality applies
    // 2 for 4:2:0 codecs: odd sides are padded with black.
    int sizeMultiple;
};

struct FormatInfo {
    Format format;
    const char* name;   // "mp4": what --format takes
    const char* title;  // "MP4 video": what the Save dialog's filter shows
    std::vector<const char*> extensions;  // ".mp4", ".m4v": the first is the usual one
    std::vector<const char*> codecs;      // codec names, the default first
    const char* muxer;                    // libavformat's short name; null for AVI
    const char* phrase;                   // "an MP4 video": the title inside a sentence
    // Whether it also holds what the AVI catalogue's compressors make.
    bool takesCatalogue = false;
};

std::span<const FormatInfo> AllFormats();
const FormatInfo& InfoOf(Format format);
const CodecInfo* FindCodec(std::string_view name);  // any letter case

// The format a file name's extension stands for (any letter case); none for
// a name with no known extension.
std::optional<Format> FormatOfExtension(const std::string& path);
// Whether the file name (not its folder) has an extension at all.
bool HasExtension(const std::string& path);
std::optional<Format> FormatNamed(std::string_view name);

// "avi, mp4, mkv, webm, gif, apng or webp"
std::string FormatNameList();
// "H.264 or HEVC": the titles of a format's codecs.
std::string CodecTitles(const FormatInfo& format);
// "h264, hevc": the names of a format's codecs.
std::string CodecNames(const FormatInfo& format);
bool FormatTakes(const FormatInfo& format, std::string_view codec);

// The encoder this system's libavcodec has for the codec; null when none.
const char* AvailableEncoder(const CodecInfo& codec);

// The codec's native setting for a quality of 1..100 (higher is better):
// the CRF of x264/x265 (0..51) and VP9/AV1 (0..63), WebP's quality itself.
int QualitySetting(const CodecInfo& codec, int quality);
// The codec's usual CRF: x264 23, x265 28, VP9 31, AV1 35; 0 for the others.
int DefaultCrf(const CodecInfo& codec);
// The quality that stands for the codec's own default: the one whose setting
// is its usual CRF (x264 55), else 100 (lossless codecs, and WebP, lossless
// until a quality is given).
int DefaultQuality(const CodecInfo& codec);

}  // namespace sw::container
