/*
 * Checks single values a user supplies (stream name, frame duration, depth, output path, frame
 * size, palette) and words the refusal. The catalogue checks first look up the compressor's entry,
 * both for its name and to let unlisted codes through. Some checks build on others: typed
 * durations go through the numeric range check, the padding text extends the size refusal, and the
 * depth refusal borrows DepthLabel. Nothing is kept between calls, and the only outside state
 * consulted is the file system, for the output folder.
 */
#include "checks/InputChecks.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "avi/FourCC.h"
#include "avi/FrameFormat.h"
#include "codecs/cVideoHandlers.h"
#include "palette/cPalette.h"

namespace sw {
namespace {

// The catalogue's entry for the code, for its name; null when it has none.
std::shared_ptr<cVideoHandler> EntryFor(const cVideoHandlers& catalogue, int32_t fourCC) {
    // Only indexes above zero count as entries; zero is treated like a negative index, as not
    // listed. Callers test the pointer before they use the name.
    const int32_t index = catalogue.IndexForFourCC(fourCC);
    return index > 0 ? catalogue.Handler(index) : nullptr;
}

}  // namespace

std::optional<std::string> StreamNameProblem(const std::string& name) {
    // Counts bytes, not characters, so a name with multi-byte UTF-8 characters reaches the limit
    // with fewer than 64 of them.
    if (name.size() <= kStreamNameBytes) return std::nullopt;
    return "The stream name is " + std::to_string(name.size()) +
           " bytes long: a stream name holds at most " + std::to_string(kStreamNameBytes) +
           " bytes.";
}

// Takes 64 bits so that a value too large for int32_t can be compared and quoted as it is, before
// anything narrows it.
std::optional<std::string> FrameDurationProblem(int64_t milliseconds) {
    if (milliseconds >= 1 && milliseconds <= kLongestFrameMs) return std::nullopt;
    return "A frame duration of " + std::to_string(milliseconds) +
           " ms cannot be stored in an AVI file: use 1 to " + std::to_string(kLongestFrameMs) +
           " ms.";
}

std::optional<int32_t> FrameDurationFromText(const std::string& text, std::string& problem) {
    // Blanks are spaces and tabs. For " 40 " first is 1 and last is 2, which cuts out "40"; text
    // of blanks alone gives an empty number, refused below as not whole.
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    const std::string number = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    // A leading minus is let through so that "-5" is refused for its range and not for its form. A
    // plus sign, or a minus with no digit after it, is not a whole number here.
    const size_t start = !number.empty() && number[0] == '-' ? 1 : 0;
    // Twelve characters at most keep the value well within 64 bits, so std::stoll cannot throw for
    // overflow; the digit test rules out its other exception. Longer digit strings get the message
    // about the form.
    const bool whole = number.size() > start && number.size() <= 12 &&
                       number.find_first_not_of("0123456789", start) == std::string::npos;
    if (!whole) {
        problem = "The frame duration must be a whole number of milliseconds from 1 to " +
                  std::to_string(kLongestFrameMs) + " (40 gives 25 frames a second), not \"" +
                  text + "\".";
        return std::nullopt;
    }
    const int64_t value = std::stoll(number);
    if (const auto outside = FrameDurationProblem(value)) {
        problem = *outside;
        return std::nullopt;
    }
    // The range check has capped the value at kLongestFrameMs, which fits in 32 bits. `problem` is
    // left as it was on success.
    return int32_t(value);
}

std::optional<std::string> DepthProblem(const cVideoHandlers& catalogue, int32_t fourCC,
                                        int32_t bitsPerPixel) {
    // A code the catalogue does not list is the writer's to refuse.
    const auto entry = EntryFor(catalogue, fourCC);
    if (!entry || catalogue.TakesDepth(fourCC, bitsPerPixel)) return std::nullopt;
    const std::string who = entry->Name() + " (" + avi::FourCCToString(fourCC) + ")";
    // An empty label means the compressor takes neither depth, which needs a sentence of its own
    // below.
    const std::string takes = DepthLabel(catalogue, fourCC);
    return who + " cannot write " + std::to_string(bitsPerPixel) + "-bit frames: " +
           (takes.empty() ? std::string("it takes neither 8-bit nor 24-bit frames.")
                          : "it takes " + takes + " frames.");
}

std::optional<std::string> OutputFolderProblem(const std::string& output) {
    namespace fs = std::filesystem;
    // With an error code the queries do not throw: a path that cannot be examined simply counts as
    // no folder. The first query then lets it go on, the second refuses it.
    std::error_code error;
    if (fs::is_directory(output, error)) {
        return output + " is a folder: choose a file name in it.";
    }
    const fs::path parent = fs::path(output).parent_path();
    // A bare name such as "movie.avi" has no parent path, so the current folder is the one
    // checked.
    const std::string folder = parent.empty() ? "." : parent.string();
    if (!fs::is_directory(folder, error)) {
        return "The folder " + folder + " does not exist: choose a file in a folder that exists.";
    }
    // Creating or renaming a file in a folder takes both write and search permission on it, hence
    // the two flags.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        return "The folder " + folder + " cannot be written to (" + std::strerror(errno) +
               "): choose a file in a folder you can write to.";
    }
    return std::nullopt;
}

std::optional<std::string> FrameSizeProblem(const cVideoHandlers& catalogue, int32_t fourCC,
                                            int32_t width, int32_t height) {
    const int32_t multiple = catalogue.SizeMultiple(fourCC);
    const auto entry = EntryFor(catalogue, fourCC);
    // The test for a multiple of 1 or less must precede the remainders, since a multiple of 0
    // would divide by zero. One side off is enough: with a multiple of 2, 91 x 60 is reported
    // because 91 % 2 is 1.
    if (!entry || multiple <= 1 || (width % multiple == 0 && height % multiple == 0)) {
        return std::nullopt;
    }
    const std::string rule = multiple == 2 ? "even frame sizes"
                                           : "frame sizes that are multiples of " +
                                                 std::to_string(multiple);
    // Ends without a full stop because FrameSizePadding continues the sentence with a colon.
    return entry->Name() + " needs " + rule + "; the frames are " + std::to_string(width) +
           " x " + std::to_string(height);
}

std::optional<std::string> FrameSizePadding(const cVideoHandlers& catalogue, int32_t fourCC,
                                            int32_t width, int32_t height) {
    const auto problem = FrameSizeProblem(catalogue, fourCC, width, height);
    // Going on only with a problem guarantees a listed compressor, a multiple above 1 and a side
    // that breaks it, so the text below has something to add.
    if (!problem) return std::nullopt;
    const int32_t multiple = catalogue.SizeMultiple(fourCC);
    const int32_t paddedWidth = avi::PaddedSide(width, multiple);
    const int32_t paddedHeight = avi::PaddedSide(height, multiple);
    const auto counted = [](int32_t count, const char* what) {
        return (count == 1 ? std::string("one") : std::to_string(count)) + " black " + what +
               (count == 1 ? "" : "s");
    };
    std::string added;
    if (paddedWidth > width) added = counted(paddedWidth - width, "column") + " on the right";
    if (paddedHeight > height) {
        added += (added.empty() ? "" : " and ") + counted(paddedHeight - height, "row") +
                 " at the bottom";
    }
    // For 91 x 60 padded to 92 x 60 this appends ": one black column on the right is added, so the
    // movie is 92 x 60."
    return *problem + ": " + added + (paddedWidth - width + paddedHeight - height == 1 ? " is" : " are") +
           " added, so the movie is " + std::to_string(paddedWidth) + " x " +
           std::to_string(paddedHeight) + ".";
}

std::optional<std::string> PaletteProblem(const cPalette* palette, int32_t bitsPerPixel) {
    // Other depths pass whatever the palette is. At 8 bits a null palette and an empty one are
    // refused alike.
    if (bitsPerPixel != 8 || (palette && palette->Count() > 0)) return std::nullopt;
    return "The palette has no colours: an 8-bit movie needs a palette with at least one.";
}

// Asks about these two depths only; DepthProblem relies on the empty result to tell that neither
// is taken.
std::string DepthLabel(const cVideoHandlers& catalogue, int32_t fourCC) {
    const bool eight = catalogue.TakesDepth(fourCC, 8);
    const bool twentyFour = catalogue.TakesDepth(fourCC, 24);
    return eight && twentyFour ? "8-bit and 24-bit" : eight ? "8-bit" : twentyFour ? "24-bit" : "";
}

std::string EmptyPaletteFileText(const std::string& file) {
    return file + " holds no palette colours";
}

namespace {
// One byte per pixel can index 256 colours. The test and the text below share this limit so that
// they agree.
constexpr int32_t kMovieColours = 256;
}  // namespace

// Exactly 256 colours still fit; 257 is the first count that is cut.
bool PaletteIsCut(int32_t colours) { return colours > kMovieColours; }

// Does not test the count itself, so ask PaletteIsCut first: with 100 colours it would still speak
// of the first 256.
std::string CutPaletteText(const std::string& file, int32_t colours) {
    return file + " holds " + std::to_string(colours) + " colours; an 8-bit movie takes the first " +
           std::to_string(kMovieColours) + " of them";
}

}  // namespace sw
