#pragma once

// What a picture file's own structure says before any decoder sees it. Qt's
// JPEG and GIF readers give the pixels they have when the data ends early
// (grey or half-drawn), and refuse a PNG wider than libpng's limit or a GIF
// canvas over Qt's as if its data were cut short; these checks name both, and
// a PNG cut short is refused without libpng's complaint on standard error.

#include <cstddef>
#include <cstdint>

namespace sw::pictures::detail {

enum class Completeness {
    kWhole,      // nothing missing that these checks see
    kEndsEarly,  // the data ends before the (first) picture does
    kTooLarge,   // the header's size is over the cap
};

// JPEG: an end-of-picture marker after the last scan. GIF: the canvas within
// the cap and the first image's data to its end. PNG: the header's size
// within the cap and the chunks up to the last. Other forms are kWhole.
Completeness CheckCompleteness(const uint8_t* data, size_t size);

}  // namespace sw::pictures::detail
