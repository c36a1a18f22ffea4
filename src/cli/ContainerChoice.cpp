#include "cli/ContainerChoice.h"

#include <vector>

#include "checks/FormatChecks.h"
#include "codecs/cVideoHandlers.h"
#include "platform/vcm/Installed.h"

namespace sw::cli {
namespace {

using container::Format;

std::string KnownExtensions() {
    std::string list;
    const auto formats = container::AllFormats();
    for (const container::FormatInfo& info : formats) {
        for (const char* extension : info.extensions) {
            list += (list.empty() ? "" : ", ") + std::string(extension);
        }
    }
    const size_t last = list.find_last_of(',');
    return list.substr(0, last) + " or" + list.substr(last + 1);
}

std::string Extension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? "" : path.substr(dot);
}

// The codes of the installed compressors that take a quality.
std::string QualityCompressors() {
    const cVideoHandlers catalogue;
    std::vector<std::string> codes;
    for (int32_t i = 1; i <= catalogue.HandlerCount(); ++i) {
        const int32_t fourCC = catalogue.Handler(i)->FourCC();
        if (catalogue.DefaultQuality(fourCC) > 0) codes.push_back(catalogue.FourCCToString(fourCC));
    }
    std::string list;
    for (size_t i = 0; i < codes.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == codes.size() ? " or " : ", ") + codes[i];
    }
    return list;
}

// --quality for an AVI compressor (in an AVI, or in Matroska): the run's
// compressor must take one. A code no compressor has is left to the run,
// which names it.
std::string CompressorQualityProblem(const CliOptions& options) {
    if (!options.quality) return {};
    const cVideoHandlers catalogue(CatalogueManager(options.codec));
    const int32_t fourCC = options.codec.value_or(catalogue.SuggestedVideoHandlerFourCC(options.bitsPerPixel));
    const int32_t index = catalogue.IndexForFourCC(fourCC);
    if (index == 0 || catalogue.DefaultQuality(fourCC) > 0) return {};
    return "--quality does not apply to " + catalogue.Handler(index)->Name() +
           ", which takes no quality; it goes with MP4, Matroska, WebM and WebP movies and with the "
           "compressors that take one: " + QualityCompressors();
}

bool Animated(Format format) {
    return format == Format::Gif || format == Format::Apng || format == Format::WebP;
}

// An installed compressor's code for a format that holds its frames: the
// run checks it and its depth as it does for an AVI. Without --bpp the
// depth is the AVI's default when the compressor writes it, else 24.
bool ChooseCatalogueCodec(CliOptions& options) {
    const container::FormatInfo& info = container::InfoOf(options.format);
    if (!info.takesCatalogue || !options.codec || container::FindCodec(options.codecText)) return false;
    const cVideoHandlers catalogue;
    if (catalogue.IndexForFourCC(*options.codec) == 0) return false;
    options.catalogueCodec = true;
    if (!options.depthGiven &&
        !CatalogueTakesDepth(catalogue, options.format, *options.codec, options.bitsPerPixel)) {
        options.bitsPerPixel = 24;
    }
    return true;
}

std::string ChooseCodec(CliOptions& options) {
    const container::FormatInfo& info = container::InfoOf(options.format);
    if (ChooseCatalogueCodec(options)) {
        const cVideoHandlers catalogue;
        if (const auto problem = CatalogueDepthProblem(catalogue, options.format, *options.codec,
                                                       options.bitsPerPixel)) {
            return *problem;
        }
        return CompressorQualityProblem(options);
    }
    const std::string codec = options.codecText.empty() ? info.codecs.front() : options.codecText;
    if (const auto problem = CodecProblem(options.format, codec)) return *problem;
    const container::CodecInfo& chosen = *container::FindCodec(codec);
    options.codecText = chosen.name;
    if (!options.depthGiven) options.bitsPerPixel = chosen.depth;
    if (const auto problem = FormatDepthProblem(chosen.name, options.bitsPerPixel)) return *problem;
    if (const auto problem = EncoderProblem(chosen.name)) return *problem;
    if (options.quality && !chosen.lossy) {
        return "--quality does not apply to " + std::string(chosen.title) + ", which is lossless";
    }
    if (chosen.depth == 8 && !options.paletteGiven) {
        options.palette = "optimal";
        options.optimalColours = 256;
    }
    return {};
}

}  // namespace

vcm::CompressorManager& CatalogueManager(std::optional<int32_t> fourCC) {
    if (!fourCC || vcm::FindBuiltIn(uint32_t(*fourCC))) return vcm::BuiltInCompressorManager();
    return vcm::SystemCompressorManager();
}

std::string ChooseFormat(CliOptions& options) {
    if (options.formatGiven) {
        options.format = *options.formatGiven;
    } else if (const auto format = container::FormatOfExtension(options.output)) {
        options.format = *format;
    } else if (options.output != "-" && container::HasExtension(options.output)) {
        // Written as an AVI, such a name would hide the movie from players
        // and file managers that go by the name.
        return "no movie format has the extension " + Extension(options.output) + " of " +
               options.output + "; end the name in " + KnownExtensions() + ", or give --format " +
               container::FormatNameList();
    }
    if (options.loop && !Animated(options.format)) return "--loop goes with GIF, APNG and WebP movies";
    if (options.format == Format::Avi) return CompressorQualityProblem(options);
    return ChooseCodec(options);
}

}  // namespace sw::cli
