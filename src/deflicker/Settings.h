#pragma once

#include <cstdint>
#include <optional>

#include "deflicker/BrightnessWindow.h"
#include "deflicker/Luminance.h"

namespace sw::deflicker {

// Deflicker as asked: the window, and the part of the frame whose
// brightness counts (the whole frame when none).
struct Settings {
    int32_t window = kDefaultWindow;
    std::optional<Region> region;
};

}  // namespace sw::deflicker
