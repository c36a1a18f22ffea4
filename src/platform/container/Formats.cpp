/*
 * Keeps two constant tables, one of codecs and one of container formats, and answers lookups on
 * them by scanning from the top. A format refers to its codecs by name, so going from a format to
 * a codec's details takes a second lookup in the codec table. User text is lower-cased before it
 * is compared, while table entries are compared as written. The quality functions at the end
 * convert between the 1..100 scale and an encoder's own setting.
 */
#include "platform/container/Formats.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace sw::container {
namespace {

// Names must be lower case here, since lookups lower only the text they are given.
const CodecInfo kCodecs[] = {
    {"h264", "H.264", {"libx264"}, 24, true, 2},
    {"hevc", "HEVC", {"libx265"}, 24, true, 2},
    {"vp9", "VP9", {"libvpx-vp9"}, 24, true, 2},
    {"av1", "AV1", {"libsvtav1", "libaom-av1"}, 24, true, 2},
    {"ffv1", "FFV1", {"ffv1"}, 24, false, 1},
    {"gif", "GIF", {"gif"}, 8, false, 1},
    {"apng", "APNG", {"apng"}, 24, false, 1},
    // Lossless unless a quality is given.
    {"webp", "WebP", {"libwebp_anim"}, 24, true, 1},
};

// Each codec name listed here needs an entry in kCodecs: CodecTitles dereferences the lookup's
// result without a null check. AVI stays first because InfoOf falls back to entry 0.
const FormatInfo kFormats[] = {
    {Format::Avi, "avi", "AVI movie", {".avi"}, {}, nullptr, "an AVI movie"},
    {Format::Mp4, "mp4", "MP4 video", {".mp4", ".m4v"}, {"h264", "hevc"}, "mp4", "an MP4 video"},
    {Format::Matroska, "mkv", "Matroska video", {".mkv"}, {"ffv1", "h264", "hevc", "vp9", "av1"},
     "matroska", "a Matroska video", true},
    {Format::WebM, "webm", "WebM video", {".webm"}, {"vp9", "av1"}, "webm", "a WebM video"},
    {Format::Gif, "gif", "Animated GIF", {".gif"}, {"gif"}, "gif", "an animated GIF"},
    {Format::Apng, "apng", "Animated PNG", {".apng"}, {"apng"}, "apng", "an animated PNG"},
    {Format::WebP, "webp", "Animated WebP", {".webp"}, {"webp"}, "webp", "an animated WebP"},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

template <typename Items, typename Text>
std::string Joined(const Items& items, Text text, const char* last) {
    std::string joined;
    for (size_t i = 0; i < items.size(); ++i) {
        // `last` replaces the comma only before the final item: three items give "a, b or c", two
        // give "a or b", and one gets no separator.
        if (i > 0) joined += i + 1 == items.size() ? last : ", ";
        joined += text(items[i]);
    }
    return joined;
}

}  // namespace

std::span<const FormatInfo> AllFormats() {
    return kFormats;
}

const FormatInfo& InfoOf(Format format) {
    for (const FormatInfo& info : kFormats) {
        if (info.format == format) return info;
    }
    return kFormats[0];
}

const CodecInfo* FindCodec(std::string_view name) {
    const std::string lower = Lower(name);
    for (const CodecInfo& codec : kCodecs) {
        if (lower == codec.name) return &codec;
    }
    return nullptr;
}

bool HasExtension(const std::string& path) {
    const std::string name = FileName(path);
    const size_t dot = name.find_last_of('.');
    // A dot that opens the name marks a hidden file, so ".mp4" has no extension, while "a.mp4"
    // does.
    return dot != std::string::npos && dot > 0;
}

std::optional<Format> FormatOfExtension(const std::string& path) {
    const std::string name = Lower(FileName(path));
    for (const FormatInfo& info : kFormats) {
        for (const char* extension : info.extensions) {
            // The size test demands something before the extension, in step with HasExtension.
            if (name.ends_with(extension) && name.size() > std::string_view(extension).size()) {
                return info.format;
            }
        }
    }
    return std::nullopt;
}

std::optional<Format> FormatNamed(std::string_view name) {
    const std::string lower = Lower(name);
    for (const FormatInfo& info : kFormats) {
        if (lower == info.name) return info.format;
    }
    return std::nullopt;
}

std::string FormatNameList() {
    return Joined(std::span<const FormatInfo>(kFormats), [](const FormatInfo& info) { return std::string(info.name); }, " or ");
}

std::string CodecTitles(const FormatInfo& format) {
    return Joined(format.codecs, [](const char* name) { return std::string(FindCodec(name)->title); },
                  " or ");
}

std::string CodecNames(const FormatInfo& format) {
    return Joined(format.codecs, [](const char* name) { return std::string(name); }, ", ");
}

bool FormatTakes(const FormatInfo& format, std::string_view codec) {
    const std::string lower = Lower(codec);
    return std::any_of(format.codecs.begin(), format.codecs.end(),
                       [&](const char* name) { return lower == name; });
}

int DefaultCrf(const CodecInfo& codec) {
    static const struct { const char* codec; int crf; } kDefaultCrf[] = {
        {"h264", 23}, {"hevc", 28}, {"vp9", 31}, {"av1", 35}};
    for (const auto& entry : kDefaultCrf) {
        if (std::string_view(codec.name) == entry.codec) return entry.crf;
    }
    return 0;
}

int DefaultQuality(const CodecInfo& codec) {
    const int crf = DefaultCrf(codec);
    // Zero means the codec has no CRF default, so it must not be searched for as a setting.
    if (crf == 0) return 100;
    // Searches upwards, so the lowest quality that rounds to the CRF wins. For h264, 54 gives 51 *
    // 46 / 99 = 23.7, rounded to 24, and 55 gives 23.2, rounded to 23.
    for (int quality = 1; quality <= 100; ++quality) {
        if (QualitySetting(codec, quality) == crf) return quality;
    }
    return 100;
}

int QualitySetting(const CodecInfo& codec, int quality) {
    quality = std::clamp(quality, 1, 100);
    const std::string_view name = codec.name;
    if (name == "webp") return quality;
    const int worst = name == "h264" || name == "hevc" ? 51 : 63;
    // The scale is inverted, as a lower CRF is better: quality 1 gives `worst` and 100 gives 0.
    // Dividing by 99, the steps between them, makes both ends exact.
    return int(std::lround(double(worst) * (100 - quality) / 99.0));
}

}  // namespace sw::container
