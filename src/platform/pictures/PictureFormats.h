#pragma once

// The file names the picture sources take, one table for the directory
// listing and the open dialogs.

#include <string>
#include <string_view>
#include <vector>

namespace sw::pictures {

struct Format {
    std::string_view name;                     // "PNG"
    std::vector<std::string_view> extensions;  // lower case, without the dot
};

// BMP first, then the formats read through ReadPicture.
const std::vector<Format>& Formats();

// Whether the name ends in one of the extensions (any case).
bool HasPictureExtension(std::string_view name);

// Whether the name ends in '.' and the extension (given in lower case; the
// name's letters may be of any case).
bool HasExtension(std::string_view name, std::string_view extension);

// The ordinary files of `directory` (ending in '/') with a picture
// extension, in the natural order of the directory listing.
std::vector<std::string> ListPictureFiles(const std::string& directory);

// An open dialog's filter: "Pictures (*.bmp;*.png;...)|*.bmp;*.png;...",
// then one entry per format, then "All Files (*.*)|*.*".
std::string OpenDialogFilter();

}  // namespace sw::pictures
