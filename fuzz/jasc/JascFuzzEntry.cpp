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
    const ScratchFile input("in.pal");
    const ScratchFile output("out.pal");
    input.Write(data, size);

    cPalette palette;
    bool loaded = false;
    try {
        loaded = palette.LoadFromJASCFile(input.path());
    } catch (const Error& e) {
        Require(e.Source() == "stillweave.cPalette", "error source");
        Require(e.Number() == 6 || e.Number() == 13, "only conversion errors");
    }
    // k colour lines take at least 7k - 2 bytes; a failing line adds one entry.
    Require(static_cast<size_t>(palette.Count()) <= (size + 2) / 7 + 1, "colours bounded by size");
    if (!loaded) return;

    palette.SaveToJASCFile(output.path());
    cPalette again;
    Require(again.LoadFromJASCFile(output.path()), "saved file loads");
    Require(SameColours(palette, again), "round trip keeps the colours");
}

}  // namespace sw::fuzz
