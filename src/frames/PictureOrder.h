#pragma once

#include <string>
#include <vector>

namespace sw::frames {

enum class PictureOrder {
    Natural,   // by name, digits by value (frame2 before frame10)
    Given,     // as listed
    Taken,     // by EXIF capture time, ties by name
    Modified,  // by the file's modification time, ties by name
};

struct OrderedPictures {
    std::vector<std::string> paths;
    // Taken: the pictures without a capture time, placed by their file
    // dates among the others.
    std::vector<std::string> undated;
};

// The paths in the order asked, backwards when `reverse`.
OrderedPictures OrderPictures(std::vector<std::string> paths, PictureOrder order, bool reverse);

}  // namespace sw::frames
