#include "jasc/JascFuzzEntry.h"

#include <algorithm>
#include <string>

#include "jasc/FuzzSupport.h"
#include "palette/PaletteFile.h"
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

void RequirePaletteError(const Error& e) {
    Require(e.Source() == "stillweave.cPalette", "error source");
    Require(e.Number() == 6 || e.Number() == 13, "only conversion errors");
}

// Every form the palette file reader tells apart from the same bytes: a
// colour takes at least five bytes of text (three digits, two blanks) and a
// raw table gives 256, and what loads saves as JASC and comes back the same.
void CheckAnyPaletteFile(const ScratchFile& input, const ScratchFile& output, size_t size) {
    cPalette palette;
    bool loaded = false;
    try {
        palettefile::Load(palette, input.path());
        loaded = true;
    } catch (const Error& e) {
        RequirePaletteError(e);
    }
    Require(static_cast<size_t>(palette.Count()) <= std::max<size_t>(256, size / 5 + 1),
            "colours of any form bounded by size");
    if (!loaded) return;
    palette.SaveToJASCFile(output.path());
    cPalette again;
    Require(again.LoadFromJASCFile(output.path()), "saved file of any form loads");
    Require(SameColours(palette, again), "any form's round trip keeps the colours");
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
        RequirePaletteError(e);
    }
    CheckAnyPaletteFile(input, output, size);
    // k colour lines take at least 7k - 2 bytes; a failing line adds one entry.
    Require(static_cast<size_t>(palette.Count()) <= (size + 2) / 7 + 1, "colours bounded by size");
    if (!loaded) return;

    palette.SaveToJASCFile(output.path());
    cPalette again;
    Require(again.LoadFromJASCFile(output.path()), "saved file loads");
    Require(SameColours(palette, again), "round trip keeps the colours");
}

}  // namespace sw::fuzz
