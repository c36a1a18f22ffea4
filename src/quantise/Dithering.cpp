/*
 * Looks a dithering up by exact, case-sensitive name; an empty name yields nullopt like any
 * unknown one.
 */
#include "quantise/Dithering.h"

namespace sw::quantise {

std::optional<Dithering> DitheringNamed(std::string_view name) {
    if (name == "none") return Dithering::None;
    if (name == "fs") return Dithering::FloydSteinberg;
    if (name == "ordered") return Dithering::Ordered;
    return std::nullopt;
}

}  // namespace sw::quantise
