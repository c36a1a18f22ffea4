#pragma once

#include <cstdint>
#include <string>

namespace sw {

// The font object the font dialog starts from and fills: the seven
// properties of a standard font. Size is in points and may hold fractions.
struct StdFont {
    std::string Name = "DejaVu Sans";
    double Size = 9.0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    int16_t Weight = 400;
};

}  // namespace sw
