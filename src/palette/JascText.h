#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/Types.h"

// The JASC palette text: "JASC", "0100", the count, then one "red green blue"
// line per colour, lines separated by CR LF with none after the last.
namespace sw::jasc {

// The text of a palette, byte for byte as other programs expect it.
// The header is the one this program has always written unless told:
// "JASC-PAL" is the one other palette editors read.
inline constexpr std::string_view kEditorsHeader = "JASC-PAL";
std::string Format(std::span<const gdi::RGBQUAD> entries, std::string_view header = "JASC");

// Appends one entry for every line of exactly three fields. Lines split only
// at CR LF and fields only at single blanks, so anything else (header lines,
// empty lines, a trailing blank) is not a colour line and is skipped.
//
// A field must be a number: an optional sign, decimal digits with an optional
// '.' fraction, rounded half to even. Anything else raises the run time's type
// mismatch; a value outside 0..255 raises its overflow. On a raise `entries`
// keeps what came before, including the failing line's entry with the
// components converted so far. The error's detail says where and what:
// "in line 5 of walk.pal: 300 is not a colour value from 0 to 255" (without
// " of ..." when no `fileName` is given).
//
// Allocates no more than the text's own size: every line of three fields
// takes at least four bytes of text (two blanks and its CR LF) and gives one
// four-byte entry.
void ReadColours(std::string_view text, std::vector<gdi::RGBQUAD>& entries,
                 std::string_view fileName = {});

// A field of a palette file as a message shows it: empty said so, the first
// 24 bytes of a long one, and every byte that is not printable ASCII (escape,
// bell, a lone UTF-8 byte) written as \xNN, so a message never sends a file's
// control bytes to a terminal. A backslash is doubled.
std::string ShownField(std::string_view field);

// Where a field failed, as messages begin it: "in line 5 of walk.pal".
std::string LinePlace(size_t lineNumber, std::string_view fileName);

}  // namespace sw::jasc
