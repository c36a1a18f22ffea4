#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "palette/cPalette.h"

// A palette's colours as plain triples, so whole palettes compare and print in one assertion.
using Colours = std::vector<std::array<int, 3>>;

inline Colours ColoursOf(const sw::cPalette& palette) {
    Colours colours;
    for (int32_t i = 0; i < palette.Count(); ++i)
        colours.push_back({palette.Red(i), palette.Green(i), palette.Blue(i)});
    return colours;
}
