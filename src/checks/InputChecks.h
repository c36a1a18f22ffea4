#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sw {

class cPalette;
class cVideoHandlers;

// Checks of values the user types or picks, shared by the wizard's pages and
// the command line so both refuse the same values with the same words before
// anything is opened. Each returns the message, or nothing when the value is
// fine.

// The stream header holds 64 bytes of the name.
constexpr size_t kStreamNameBytes = 64;
// A frame's duration gives the stream's rate, 10^8 / ms rounded half to
// even; from 200000000 ms on that rate is 0, which no file can hold.
constexpr int32_t kLongestFrameMs = 199999999;

std::optional<std::string> StreamNameProblem(const std::string& name);
// For a duration already known to be a whole number.
std::optional<std::string> FrameDurationProblem(int64_t milliseconds);
// The frame duration as typed: a whole number of milliseconds from 1 to
// kLongestFrameMs, blanks around it allowed. Nothing when the text is not
// one; `problem` then says what is allowed and what was typed, so 12.5 is
// never taken as 12 and 40fps is not called missing.
std::optional<int32_t> FrameDurationFromText(const std::string& text, std::string& problem);
// Whether the listed compressor can take the depth, naming the depths it
// takes; a code the catalogue does not list passes (the writer refuses it).
std::optional<std::string> DepthProblem(const cVideoHandlers& catalogue, int32_t fourCC,
                                        int32_t bitsPerPixel);
// The movie's folder must exist and take new files (the movie is written
// beside its final name and renamed), and the path must not name a folder.
std::optional<std::string> OutputFolderProblem(const std::string& output);
// The compressor's size rule, when frames of w x h break it: "H.264 needs
// even frame sizes; the frames are 91 x 60".
std::optional<std::string> FrameSizeProblem(const cVideoHandlers& catalogue, int32_t fourCC,
                                            int32_t width, int32_t height);
// The same, followed by what the writer does about it: it pads the frames
// with black columns on the right and rows at the bottom, never crops them.
std::optional<std::string> FrameSizePadding(const cVideoHandlers& catalogue, int32_t fourCC,
                                            int32_t width, int32_t height);
// An 8-bit movie needs a palette with at least one colour.
std::optional<std::string> PaletteProblem(const cPalette* palette, int32_t bitsPerPixel);

// The depths a compressor takes, as the compressor list shows them:
// "8-bit", "24-bit", "8-bit and 24-bit", or empty for neither.
std::string DepthLabel(const cVideoHandlers& catalogue, int32_t fourCC);

// "<file> holds no palette colours": a palette file that gave none.
std::string EmptyPaletteFileText(const std::string& file);

// Whether a palette of this many colours is longer than an 8-bit movie's, and
// then what becomes of it: "<file> holds 300 colours; an 8-bit movie takes the
// first 256 of them".
bool PaletteIsCut(int32_t colours);
std::string CutPaletteText(const std::string& file, int32_t colours);

}  // namespace sw
