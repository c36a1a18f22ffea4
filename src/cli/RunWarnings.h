#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sw::cli {

// The first picture whose size differs from the first one's: the run goes on
// with frames of the first size, the picture at their top left.
std::string MixedSizeWarning(const std::string& file, int32_t width, int32_t height,
                             int32_t frameWidth, int32_t frameHeight);

// What a strip of the given size leaves out when its cells do not divide it:
// one line for columns, one for rows, none when the cells fit exactly.
// Counts below 1 and cells smaller than a pixel are the run's to refuse.
std::vector<std::string> StripRemainderWarnings(int32_t stripWidth, int32_t stripHeight,
                                                int32_t cellsX, int32_t cellsY);

// Pictures ordered by capture time that have none, in one line: the first
// five named, the rest counted.
std::string UndatedWarning(const std::vector<std::string>& files);

// Pictures stamped with their capture time that have none, in one line: the
// first five named, the rest counted.
std::string FileTimeStampWarning(const std::vector<std::string>& files);

}  // namespace sw::cli
