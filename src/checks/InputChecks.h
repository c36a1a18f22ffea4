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
// For a duration already known to be a whole number above 0.
std::optional<std::string> FrameDurationProblem(int32_t milliseconds);
// Whether the listed compressor can take the depth, naming the depths it
// takes; a code the catalogue does not list passes (the writer refuses it).
std::optional<std::string> DepthProblem(const cVideoHandlers& catalogue, int32_t fourCC,
                                        int32_t bitsPerPixel);
// An 8-bit movie needs a palette with at least one colour.
std::optional<std::string> PaletteProblem(const cPalette* palette, int32_t bitsPerPixel);

// The depths a compressor takes, as the compressor list shows them:
// "8-bit", "24-bit", "8-bit and 24-bit", or empty for neither.
std::string DepthLabel(const cVideoHandlers& catalogue, int32_t fourCC);

// "<file> holds no palette colours": a palette file that gave none.
std::string EmptyPaletteFileText(const std::string& file);

}  // namespace sw
