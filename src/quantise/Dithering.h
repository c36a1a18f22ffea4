#pragma once

#include <optional>
#include <string_view>

namespace sw::quantise {

// How 8-bit frames take the palette's colours. None is each pixel's nearest
// colour, exactly; the others spread the difference so that gradients keep
// their look: Floyd-Steinberg error diffusion (serpentine rows), or an 8x8
// Bayer threshold pattern that repeats from frame to frame (so run-length and
// motion-based compressors still find equal runs and blocks).
enum class Dithering { None, FloydSteinberg, Ordered };

// "none", "fs", "ordered"; nothing for any other name.
std::optional<Dithering> DitheringNamed(std::string_view name);

}  // namespace sw::quantise
