#pragma once

#include <cstdint>
#include <optional>

#include "avi/FrameConverter.h"
#include "avi/StreamHeader.h"
#include "platform/container/ContainerFile.h"

namespace sw {

class cBmp;
class cPalette;

// What the writers beside the AVI one share: the frame rate as a fraction in
// lowest terms (40 ms is 25/1, an exact rate kept as given), and a picture
// turned into the movie's rows, out of memory raised as the run's error.
void SetFrameRate(container::ContainerSettings& settings, int32_t durationMs,
                  const std::optional<avi::FrameRate>& exact);
const uint8_t* ConvertedRows(avi::FrameConverter& converter, cBmp& image, const cPalette* palette);

}  // namespace sw
