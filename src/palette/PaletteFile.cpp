/*
 * Loads a palette file of whichever form its bytes show. Load reads the whole file, asks FormOf
 * which form it is, and hands CR LF JASC text to the palette itself by path; the other forms are
 * parsed here into a separate list of entries that is then added to the cleared palette. GIMP and
 * LF text are read line by line so an error can name its line, while a raw table is taken by
 * position. Errors leave with cPalette as their source, and colours read before a failing line are
 * kept.
 */
#include "palette/PaletteFile.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "palette/FileBytes.h"
#include "palette/JascText.h"
#include "palette/cPalette.h"
#include "platform/runtime/RuntimeErrors.h"

namespace sw::palettefile {
namespace {

constexpr size_t kTableBytes = 768;
constexpr size_t kTableWithCountBytes = 772;

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool EndsWithAct(std::string_view path) {
    if (path.size() < 4) return false;
    std::string tail(path.substr(path.size() - 4));
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return tail == ".act";
}

// Bytes from 0x7F up, UTF-8 among them, count as not text.
bool IsText(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 0x20 && u < 0x7F) || c == '\r' || c == '\n' || c == '\t';
    });
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One whole number 0..255 at the start of `rest`, which then moves past it.
uint8_t TakeComponent(std::string_view& rest) {
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    size_t length = 0;
    while (length < rest.size() && !IsBlank(rest[length])) ++length;
    const std::string_view field = rest.substr(0, length);
    int value = 0;
    size_t digits = 0;
    for (; digits < field.size() && field[digits] >= '0' && field[digits] <= '9'; ++digits) {
        // The cap keeps a long run of digits from overflowing int while staying above 255: "99999"
        // goes 9, 99, 999, 1000, 1000 and is refused as too large.
        value = std::min(value * 10 + (field[digits] - '0'), 1000);
    }
    // No sign or fraction is accepted here: "+5", "1.5" and a missing field raise a type mismatch,
    // "300" an overflow.
    if (digits == 0 || digits != field.size()) {
        throw rt::MakeError(rt::kTypeMismatch)
            .WithDetail(jasc::ShownField(field) + " is not a whole number from 0 to 255");
    }
    if (value > 255) {
        throw rt::MakeError(rt::kOverflow)
            .WithDetail(jasc::ShownField(field) + " is not a colour value from 0 to 255");
    }
    rest.remove_prefix(length);
    return static_cast<uint8_t>(value);
}

// The file's name without its folders, as the user knows it.
std::string_view NameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Calls visit(line) for every LF-separated line, a CR before the LF removed.
template <typename Visit>
void ForEachLfLine(std::string_view text, Visit visit) {
    size_t start = 0;
    // With <= a text that ends in LF gives one last empty line, and an empty text gives one empty
    // line; visitors must accept those.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        visit(line);
        start = end + 1;
    }
}

void ReadGimp(std::string_view text, std::vector<gdi::RGBQUAD>& entries, std::string_view path) {
    size_t lineNumber = 0;
    ForEachLfLine(text, [&](std::string_view line) {
        if (++lineNumber == 1) return;  // "GIMP Palette"
        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        if (line.empty() || line.front() == '#' || StartsWith(line, "Name:") ||
            StartsWith(line, "Columns:"))
            return;
        // The entry is added only after all three components convert, so a failing line leaves no
        // partial colour.
        gdi::RGBQUAD entry{};
        try {
            entry.rgbRed = TakeComponent(line);
            entry.rgbGreen = TakeComponent(line);
            entry.rgbBlue = TakeComponent(line);
        } catch (const Error& error) {
            throw error.WithDetail(jasc::LinePlace(lineNumber, NameOf(path)) + ": " + error.Detail());
        }
        entries.push_back(entry);  // the rest of the line is the colour's name
    });
}

void ReadRawTable(std::string_view bytes, std::vector<gdi::RGBQUAD>& entries) {
    size_t count = 256;
    if (bytes.size() == kTableWithCountBytes) {
        // Big-endian: bytes 1 and 0 state 256, bytes 0 and 16 state 16. A stated 0 or anything
        // above 256 is ignored and all 256 triples are read.
        const size_t stated = (size_t(uint8_t(bytes[768])) << 8) | uint8_t(bytes[769]);
        if (stated >= 1 && stated <= 256) count = stated;
    }
    for (size_t i = 0; i < count; ++i) {
        gdi::RGBQUAD entry{};
        entry.rgbRed = uint8_t(bytes[3 * i]);
        entry.rgbGreen = uint8_t(bytes[3 * i + 1]);
        entry.rgbBlue = uint8_t(bytes[3 * i + 2]);
        entries.push_back(entry);
    }
}

// Gives each LF the CR that ReadColours splits at. FormOf picks this form only for text without
// any CR LF, so no CR is doubled, and line numbers stay those of the file.
void ReadJascWithLf(std::string_view text, std::vector<gdi::RGBQUAD>& entries,
                    std::string_view path) {
    std::string crlf;
    crlf.reserve(text.size() + std::count(text.begin(), text.end(), '\n'));
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    jasc::ReadColours(crlf, entries, NameOf(path));
}

}  // namespace

Form FormOf(std::string_view bytes, std::string_view path) {
    if (StartsWith(bytes, "GIMP Palette")) return Form::Gimp;
    const bool tableSize = bytes.size() == kTableBytes || bytes.size() == kTableWithCountBytes;
    // Size alone is not enough, as a text could be 768 bytes long by chance; the name or a
    // non-text byte must settle it.
    if (tableSize && !StartsWith(bytes, "JASC") && (EndsWithAct(path) || !IsText(bytes))) {
        return Form::RawTable;
    }
    // One CR LF anywhere, or no LF at all, makes it the strict JASC form; an empty file lands
    // there too.
    return bytes.find("\r\n") != std::string_view::npos || bytes.find('\n') == std::string_view::npos
               ? Form::Jasc
               : Form::JascWithLf;
}

void Load(cPalette& palette, const std::string& path) {
    std::string bytes;
    try {
        bytes = filebytes::Read(path);
    } catch (const Error& error) {
        palette.Clear();
        throw error.WithSource(SourceOf("cPalette"));
    }
    const Form form = FormOf(bytes, path);
    // The condition holds only for a .act file of another size, hence the length in the message.
    if (EndsWithAct(path) && form != Form::RawTable && !StartsWith(bytes, "JASC") &&
        !StartsWith(bytes, "GIMP Palette")) {
        palette.Clear();
        throw rt::MakeError(rt::kTypeMismatch)
            .WithSource(SourceOf("cPalette"))
            .WithDetail(std::string(NameOf(path)) + " is " + std::to_string(bytes.size()) +
                        " bytes long; a colour table (.act) is 768 or 772 bytes");
    }
    if (form == Form::Jasc) {
        // The bytes read above only served to tell the form; this call takes the path.
        palette.LoadFromJASCFile(path);
        return;
    }
    std::vector<gdi::RGBQUAD> entries;
    palette.Clear();
    try {
        if (form == Form::Gimp) ReadGimp(bytes, entries, path);
        if (form == Form::RawTable) ReadRawTable(bytes, entries);
        if (form == Form::JascWithLf) ReadJascWithLf(bytes, entries, path);
    } catch (const Error& error) {
        // Like a JASC file, the colours before the failing line stay.
        for (const gdi::RGBQUAD& e : entries) palette.Add(e.rgbRed, e.rgbGreen, e.rgbBlue);
        throw error.WithSource(SourceOf("cPalette"));
    }
    for (const gdi::RGBQUAD& e : entries) palette.Add(e.rgbRed, e.rgbGreen, e.rgbBlue);
}

}  // namespace sw::palettefile
