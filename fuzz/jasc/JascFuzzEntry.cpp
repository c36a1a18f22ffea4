#include "jasc/JascFuzzEntry.h"

#include <string>

#include "jasc/FuzzSupport.h"
#include "palette/cPalette.h"
#include "platform/runtime/Error.h"

namespace sw::fuzz {
namespace {

bool SameColours(const cPalette& a, const cPalette& b) {
    if (a.Count() != b.Count()) return false;
    for (int32_t i = 0; i < a.Count(); ++i) {
        if (a.Red(i) != b.Red(i) || a.Green(i) != b.Green(i) || a.Blue(i) != b.Blue(i)) return false;
    }
    return true;
}

}  // namespace

void CheckJascFile(const uint8_t* data, size_t size) {
    static const std::string input = ScratchPath("in.pal");
    static const std::string output = ScratchPath("out.pal");
    WriteScratch(input, data, size);

    cPalette palette;
    bool loaded = false;
    try {
        loaded = palette.LoadFromJASCFile(input);
    } catch (const Error& e) {
        Require(e.Source() == "stillweave.cPalette", "error source");
        Require(e.Number() == 6 || e.Number() == 13, "only conversion errors");
    }
    // k colour lines take at least 7k - 2 bytes; a failing line adds one entry.
    Require(static_cast<size_t>(palette.Count()) <= (size + 2) / 7 + 1, "colours bounded by size");
    if (!loaded) return;

    palette.SaveToJASCFile(output);
    cPalette again;
    Require(again.LoadFromJASCFile(output), "saved file loads");
    Require(SameColours(palette, again), "round trip keeps the colours");
}

}  // namespace sw::fuzz
