#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quantise/Dithering.h"

#include "avi/StreamHeader.h"
#include "deflicker/Settings.h"
#include "frames/FrameShape.h"
#include "frames/PictureOrder.h"
#include "frames/SheetGrid.h"
#include "frames/Timing.h"
#include "platform/container/Formats.h"
#include "stamp/Settings.h"

namespace sw::cli {

// What the command line asks for.
struct CliOptions {
    enum class Action { MakeMovie, ListCodecs, Help, Version };
    enum class Source { None, Directory, Strip, Files, Pattern, List };
    // What happens to a file already at the output: asked about on a
    // terminal (refused elsewhere), always replaced (-y) or never (-n).
    enum class Overwrite { Ask, Always, Never };

    Action action = Action::MakeMovie;
    Source source = Source::None;
    std::string directory;  // --dir
    std::string stripFile;  // --strip
    int32_t cellsX = 1;     // --cells XxY
    int32_t cellsY = 1;
    // --margin, --spacing, --cell-size (and --cells' counts)
    frames::SheetLayout sheet;
    bool skipEmpty = false;                   // --skip-empty
    std::vector<std::string> files;           // picture files given as arguments
    std::string pattern;                      // --pattern, as frame%04d.bmp
    std::optional<int32_t> startNumber;       // --start-number
    bool fillGaps = false;                    // --fill-gaps: a missing number repeats the frame before
    bool skipUnreadable = false;              // --skip-unreadable
    bool rawHalf = false;                     // --raw-half
    // --deflicker[=N], --deflicker-region X,Y,W,H
    std::optional<deflicker::Settings> deflicker;
    // --stamp, --stamp-format, --stamp-position, --stamp-size, --watermark,
    // --watermark-opacity, --watermark-position
    stamp::Settings stamps;
    // --stamp-numbers: what --stamp frame shows on each of the movie's
    // pictures, in the movie's order; their places from 1 when empty.
    std::vector<int64_t> stampNumbers;
    std::string listFile;                     // --list; "-" is standard input
    // --sort; the source's own order when absent (as given; a directory's
    // and a pattern's by name and number).
    std::optional<frames::PictureOrder> order;
    bool reverse = false;                     // --reverse
    int32_t frameMs = 40;                     // --ms
    std::optional<avi::FrameRate> frameRate;  // --fps; frameMs's rate when absent
    std::optional<std::string> name;          // --name; the output's base name when absent
    int32_t bitsPerPixel = 8;                 // --bpp
    std::optional<int32_t> codec;             // --codec; the suggested one when absent
    std::string codecText;                    // --codec as typed: a codec's name for other formats
    bool catalogueCodec = false;              // --codec names an installed compressor for Matroska
    bool depthGiven = false;                  // --bpp was given
    bool paletteGiven = false;                // --palette was given
    // --format, or the output's extension (AVI for a name without one).
    std::optional<container::Format> formatGiven;
    container::Format format = container::Format::Avi;
    std::optional<int32_t> quality;           // --quality 1..100, lossy codecs
    std::optional<int32_t> loop;              // --loop N: GIF, APNG, WebP; 0 forever
    // Set for an output whose extension names no format: it is written as an
    // AVI, as it always was, and the run says so.
    std::string palette = "16";               // --palette: 16, halftone, websafe, optimal[:N] or a file
    int32_t optimalColours = 0;               // N of --palette optimal[:N]; 0 for other palettes
    quantise::Dithering dither = quantise::Dithering::None;  // --dither
    // --size, --width, --height, --scale, --fit, --background, --scale-filter;
    // a size without --fit letterboxes (contain).
    frames::FrameShape shape;
    // --every, --repeat, --bounce, --hold-first, --hold-last, --length
    frames::Timing timing;
    bool quiet = false;                       // -q: no progress line
    Overwrite overwrite = Overwrite::Ask;
    std::string output;  // -o, or the last argument; "-" is standard output
};

// The result of reading the arguments: options, or the reason they are wrong.
struct ParsedArguments {
    std::optional<CliOptions> options;
    std::string error;  // set when the arguments cannot be used
};

// Reads the arguments after the program name.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments);

// The synopsis lines, without a trailing newline.
std::string UsageLine();

// The whole --help text: the synopsis and every option, ending in a newline.
std::string HelpText();

// The --version text, ending in a newline.
std::string VersionText();

// The stream name a movie gets by default: the output's file name without
// its folder and extension, cut to the 64 bytes a stream name holds.
std::string DefaultStreamName(const std::string& output);

}  // namespace sw::cli
