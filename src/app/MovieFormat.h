#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/container/Formats.h"

namespace sw {

class cStillweave;
class MovieWriter;

// The wizard's side of the movie formats: the output's extension picks the
// format (AVI for any other name, as ever); page 1 chooses its codec, and
// the movie takes the page settings the AVI writer holds.

// The Save dialog's filter: AVI first, as it always was, then every other
// format, then all files.
std::string MovieSaveFilter();
container::Format OutputFormat(const std::string& output);
// "MP4 video, H.264": what the summary says of a format other than AVI.
std::string FormatSummary(container::Format format, const std::string& codecTitle);

// What page 1 chose for a format other than AVI.
struct FormatCodecChoice {
    std::string codec;            // one of the format's own codecs; empty for the writer's compressor
    std::optional<int> quality;   // 1..100 for a lossy codec
};

// A movie in the output's format configured from the writer's settings
// (file, frame duration, depth, compressor, palette, dithering) and page 1's
// choice; null for AVI, which the writer itself makes.
std::unique_ptr<MovieWriter> FormatMovieFor(const cStillweave& writer, const FormatCodecChoice& choice);
// Takes the writer's settings again (a palette worked out since).
void UpdateFormatMovie(MovieWriter& movie, const cStillweave& writer, const FormatCodecChoice& choice);

}  // namespace sw
