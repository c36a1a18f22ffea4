#pragma once

#include <string>
#include <vector>

namespace sw::pictures {

// Whether the drawing layer's BMP reader reads the file (named .bmp or
// starting with "BM"), as DecodePictureFile decides.
bool ReadByDrawingLayer(const std::string& path);

// Readies the readers of the other formats for these pictures, on the
// calling thread, when any of them needs one: a program that opens the
// readers' module at run time calls this on its main thread before its
// loader threads start, since Qt takes the first thread that uses it for
// its main thread. A run of BMP pictures readies nothing.
void PrepareReaders(const std::vector<std::string>& paths);

}  // namespace sw::pictures
