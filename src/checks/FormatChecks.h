#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/container/Formats.h"

namespace sw {

class cVideoHandlers;

// Checks of a movie format and its codec, shared by the wizard's page 1 and
// the command line, so both refuse the same choices with the same words
// before anything is written. Each returns the message, or nothing.

// A codec the format cannot hold: "H.264 cannot be written into an
// animated GIF; choose one of: gif."
std::optional<std::string> CodecProblem(container::Format format, const std::string& codec);
// Whether an AVI catalogue compressor writes frames of that depth into the
// format: the depths it takes, but uncompressed 8-bit frames only into an
// AVI, since Matroska's readers lose their palette.
bool CatalogueTakesDepth(const cVideoHandlers& catalogue, container::Format format, int32_t fourCC,
                         int32_t bitsPerPixel);
// "DIB writes 24-bit frames only into a Matroska video, not 8-bit.", or
// the compressor's own depth problem.
std::optional<std::string> CatalogueDepthProblem(const cVideoHandlers& catalogue,
                                                 container::Format format, int32_t fourCC,
                                                 int32_t bitsPerPixel);
// A depth the codec cannot take: "GIF takes 8-bit frames only, not 24-bit."
std::optional<std::string> FormatDepthProblem(const std::string& codec, int bitsPerPixel);
// An encoder this system's libavcodec lacks.
std::optional<std::string> EncoderProblem(const std::string& codec);
// The three in order, the first that applies.
std::optional<std::string> FormatChoiceProblem(container::Format format, const std::string& codec,
                                               int bitsPerPixel);

// "4:2:0 frames need even sizes: one black column on the right is added, so
// the movie is 642 x 361.", when the codec pads w x h.
std::optional<std::string> EvenSizePadding(const std::string& codec, int width, int height);

}  // namespace sw
