#pragma once

#include <memory>
#include <string>

#include "platform/container/Formats.h"

namespace sw {

class cStillweave;
class ContainerMovie;

// The wizard's side of the movie formats: the output's extension picks the
// format (AVI for any other name, as ever), which writes with its default
// codec from the page settings the AVI writer holds.

// The Save dialog's filter: AVI first, as it always was, then every other
// format, then all files.
std::string MovieSaveFilter();
container::Format OutputFormat(const std::string& output);
// The codec a format writes with: its default.
std::string FormatCodec(container::Format format);
// "MP4 video, H.264": what the summary says of a format other than AVI.
std::string FormatSummary(container::Format format);
// A movie in the output's container configured from the writer's settings
// (file, frame duration, palette, dithering); null for AVI.
std::unique_ptr<ContainerMovie> ContainerMovieFor(const cStillweave& writer);
// Takes the writer's settings again (a palette worked out since).
void UpdateContainerMovie(ContainerMovie& movie, const cStillweave& writer);

}  // namespace sw
