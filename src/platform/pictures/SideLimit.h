#pragma once

// Without Qt's headers: the frame loader includes this, and a program that
// opens the picture readers' module must not link Qt.

#include <string>

namespace sw::pictures {

// Whether the file's header states a side longer than a movie's frame may
// have (gdi::kMaxMovieSide), read without decoding a pixel. False when the
// header says no size: the decoder then gives its own reason.
bool StatesLongerSideThanMovies(const std::string& path);

}  // namespace sw::pictures
