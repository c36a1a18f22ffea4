#pragma once

#include <string>
#include <string_view>

namespace sw {
class cPalette;
}

// Palette files of every form we read, told apart by their content:
// - JASC text with CR LF line ends: read by cPalette::LoadFromJASCFile, exactly;
// - JASC text with LF line ends (as Linux editors save it): the same rules
//   with LF as the line break;
// - GIMP palettes ("GIMP Palette" on the first line, then "red green blue
//   name" lines; "#" comments, "Name:" and "Columns:" lines);
// - raw colour tables (Photoshop .act): 256 red-green-blue triples, 768
//   bytes, optionally followed by a big-endian colour count and transparent
//   index (772 bytes); a file of that size that is not text, or is named .act.
namespace sw::palettefile {

enum class Form { Jasc, JascWithLf, Gimp, RawTable };

Form FormOf(std::string_view bytes, std::string_view path);

// Replaces the palette's colours by the file's. Its platform palette stays as
// it was. Failures raise with source stillweave.cPalette: the run time's file
// errors, or a field that is no number (13) or lies outside 0..255 (6).
void Load(cPalette& palette, const std::string& path);

}  // namespace sw::palettefile
