/*
 * Maps the output's extension to a container format and builds the movie object for formats other
 * than AVI. FormatMovieFor picks the class by whether a codec was chosen, then lets
 * UpdateFormatMovie copy the writer's settings into it. That second step can be repeated on the
 * same movie when the settings change.
 */
#include "app/MovieFormat.h"

#include "avi/cStillweave.h"
#include "movie/CatalogueMovie.h"
#include "movie/ContainerMovie.h"

namespace sw {

std::string MovieSaveFilter() {
    std::string filter = "AVI Files (*.AVI)|*.AVI";
    for (const container::FormatInfo& info : container::AllFormats()) {
        // AVI already heads the list and would otherwise appear twice.
        if (info.format == container::Format::Avi) continue;
        std::string patterns;
        for (const char* extension : info.extensions) {
            // Extensions ".aa" and ".bb" become "*.aa;*.bb", which serves both as the text in
            // brackets and as the pattern after the bar.
            patterns += (patterns.empty() ? "*" : ";*") + std::string(extension);
        }
        filter += "|" + std::string(info.title) + " (" + patterns + ")|" + patterns;
    }
    return filter + "|All Files (*.*)|*.*";
}

container::Format OutputFormat(const std::string& output) {
    return container::FormatOfExtension(output).value_or(container::Format::Avi);
}

std::string FormatSummary(container::Format format, const std::string& codecTitle) {
    // An empty codec title leaves the format's title alone, with no trailing comma.
    return std::string(container::InfoOf(format).title) + (codecTitle.empty() ? "" : ", " + codecTitle);
}

std::unique_ptr<MovieWriter> FormatMovieFor(const cStillweave& writer, const FormatCodecChoice& choice) {
    if (OutputFormat(writer.Filename()) == container::Format::Avi) return nullptr;
    std::unique_ptr<MovieWriter> movie;
    if (choice.codec.empty()) {
        movie = std::make_unique<CatalogueMovie>();
    } else {
        movie = std::make_unique<ContainerMovie>();
    }
    UpdateFormatMovie(*movie, writer, choice);
    // Passed on only here: UpdateFormatMovie copies just the frame duration, so an exact rate set
    // on the writer later does not reach an existing movie that way.
    if (writer.ExactFrameRate()) movie->SetExactFrameRate(*writer.ExactFrameRate());
    return movie;
}

void UpdateFormatMovie(MovieWriter& movie, const cStillweave& writer, const FormatCodecChoice& choice) {
    // The movie's own class decides which settings it gets, not the choice, so going from no codec
    // to a named one needs a new movie from FormatMovieFor. A catalogue movie ignores the choice
    // and takes its quality from the writer; any other kind of MovieWriter is left unchanged.
    if (auto* catalogue = dynamic_cast<CatalogueMovie*>(&movie)) {
        CatalogueMovie::Settings settings;
        settings.filename = writer.Filename();
        settings.fourCC = uint32_t(writer.VideoHandlerFourCC());
        settings.bitsPerPixel = writer.bitsPerPixel();
        settings.frameDurationMs = writer.FrameDuration();
        settings.padToMultiple = writer.PadToMultiple();
        settings.quality = writer.Quality();
        settings.palette = writer.Palette();
        settings.dithering = writer.Dithering();
        catalogue->Configure(std::move(settings));
    } else if (auto* container = dynamic_cast<ContainerMovie*>(&movie)) {
        ContainerMovie::Settings settings;
        settings.filename = writer.Filename();
        settings.format = OutputFormat(writer.Filename());
        settings.codec = choice.codec;
        settings.quality = choice.quality;
        settings.frameDurationMs = writer.FrameDuration();
        settings.palette = writer.Palette();
        settings.dithering = writer.Dithering();
        container->Configure(std::move(settings));
    }
}

}  // namespace sw
