#include <new>

#include "palette/FileBytes.h"
#include "palette/JascText.h"
#include "palette/cPalette.h"
#include "platform/runtime/RuntimeErrors.h"

namespace sw {
namespace {

Error AsPaletteError(const Error& error) { return error.WithSource(SourceOf("cPalette")); }

// The file's name without its folders, as the user knows it.
std::string_view NameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void WriteFile(const std::string& path, const std::string& text) {
    try {
        filebytes::Write(path, text);
    } catch (const Error& error) {
        throw AsPaletteError(error);
    }
}

}  // namespace

bool cPalette::SaveToJASCFile(const std::string& sFileName) const {
    WriteFile(sFileName, jasc::Format(entries_));
    return true;
}

bool cPalette::SaveForPaletteEditors(const std::string& sFileName) const {
    WriteFile(sFileName, jasc::Format(entries_, jasc::kEditorsHeader));
    return true;
}

bool cPalette::LoadFromJASCFile(const std::string& sFileName) {
    entries_.clear();
    try {
        jasc::ReadColours(filebytes::Read(sFileName), entries_, NameOf(sFileName));
    } catch (const Error& error) {
        // A bad field keeps the colours before it; a failed read leaves none.
        // A field's error says where already; a failed read names the file.
        throw AsPaletteError(error.Detail().empty() ? error.WithDetail(sFileName) : error);
    } catch (const std::bad_alloc&) {
        entries_.clear();
        throw AsPaletteError(rt::MakeError(rt::kOutOfMemory));
    }
    return true;
}

}  // namespace sw
