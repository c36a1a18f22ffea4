#include "app/MovieFormat.h"

#include "avi/cStillweave.h"
#include "movie/ContainerMovie.h"

namespace sw {

std::string MovieSaveFilter() {
    std::string filter = "AVI Files (*.AVI)|*.AVI";
    for (const container::FormatInfo& info : container::AllFormats()) {
        if (info.format == container::Format::Avi) continue;
        std::string patterns;
        for (const char* extension : info.extensions) {
            patterns += (patterns.empty() ? "*" : ";*") + std::string(extension);
        }
        filter += "|" + std::string(info.title) + " (" + patterns + ")|" + patterns;
    }
    return filter + "|All Files (*.*)|*.*";
}

container::Format OutputFormat(const std::string& output) {
    return container::FormatOfExtension(output).value_or(container::Format::Avi);
}

std::string FormatCodec(container::Format format) {
    const container::FormatInfo& info = container::InfoOf(format);
    return info.codecs.empty() ? std::string() : info.codecs.front();
}

std::string FormatSummary(container::Format format) {
    const container::CodecInfo* codec = container::FindCodec(FormatCodec(format));
    return std::string(container::InfoOf(format).title) + (codec ? ", " + std::string(codec->title) : "");
}

std::unique_ptr<ContainerMovie> ContainerMovieFor(const cStillweave& writer) {
    if (OutputFormat(writer.Filename()) == container::Format::Avi) return nullptr;
    auto movie = std::make_unique<ContainerMovie>();
    UpdateContainerMovie(*movie, writer);
    return movie;
}

void UpdateContainerMovie(ContainerMovie& movie, const cStillweave& writer) {
    ContainerMovie::Settings settings;
    settings.filename = writer.Filename();
    settings.format = OutputFormat(writer.Filename());
    settings.codec = FormatCodec(settings.format);
    settings.frameDurationMs = writer.FrameDuration();
    settings.palette = writer.Palette();
    settings.dithering = writer.Dithering();
    movie.Configure(std::move(settings));
    if (writer.ExactFrameRate()) movie.SetExactFrameRate(*writer.ExactFrameRate());
}

}  // namespace sw
