#include "checks/InputChecks.h"

#include "avi/FourCC.h"
#include "codecs/cVideoHandlers.h"
#include "palette/cPalette.h"

namespace sw {
namespace {

// The catalogue's entry for the code, for its name; null when it has none.
std::shared_ptr<cVideoHandler> EntryFor(const cVideoHandlers& catalogue, int32_t fourCC) {
    const int32_t index = catalogue.IndexForFourCC(fourCC);
    return index > 0 ? catalogue.Handler(index) : nullptr;
}

}  // namespace

std::optional<std::string> StreamNameProblem(const std::string& name) {
    if (name.size() <= kStreamNameBytes) return std::nullopt;
    return "The stream name is " + std::to_string(name.size()) +
           " bytes long: a stream name holds at most " + std::to_string(kStreamNameBytes) +
           " bytes.";
}

std::optional<std::string> FrameDurationProblem(int32_t milliseconds) {
    if (milliseconds >= 1 && milliseconds <= kLongestFrameMs) return std::nullopt;
    return "A frame duration of " + std::to_string(milliseconds) +
           " ms cannot be stored in an AVI file: use 1 to " + std::to_string(kLongestFrameMs) +
           " ms.";
}

std::optional<std::string> DepthProblem(const cVideoHandlers& catalogue, int32_t fourCC,
                                        int32_t bitsPerPixel) {
    // A code the catalogue does not list is the writer's to refuse.
    const auto entry = EntryFor(catalogue, fourCC);
    if (!entry || catalogue.TakesDepth(fourCC, bitsPerPixel)) return std::nullopt;
    const std::string who = entry->Name() + " (" + avi::FourCCToString(fourCC) + ")";
    const std::string takes = DepthLabel(catalogue, fourCC);
    return who + " cannot write " + std::to_string(bitsPerPixel) + "-bit frames: " +
           (takes.empty() ? std::string("it takes neither 8-bit nor 24-bit frames.")
                          : "it takes " + takes + " frames.");
}

std::optional<std::string> PaletteProblem(const cPalette* palette, int32_t bitsPerPixel) {
    if (bitsPerPixel != 8 || (palette && palette->Count() > 0)) return std::nullopt;
    return "The palette has no colours: an 8-bit movie needs a palette with at least one.";
}

std::string DepthLabel(const cVideoHandlers& catalogue, int32_t fourCC) {
    const bool eight = catalogue.TakesDepth(fourCC, 8);
    const bool twentyFour = catalogue.TakesDepth(fourCC, 24);
    return eight && twentyFour ? "8-bit and 24-bit" : eight ? "8-bit" : twentyFour ? "24-bit" : "";
}

std::string EmptyPaletteFileText(const std::string& file) {
    return file + " holds no palette colours";
}

}  // namespace sw
