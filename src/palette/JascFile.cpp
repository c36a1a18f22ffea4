#include <unistd.h>

#include <new>

#include "palette/FileBytes.h"
#include "palette/JascText.h"
#include "palette/cPalette.h"
#include "platform/runtime/RuntimeErrors.h"

namespace sw {
namespace {

Error AsPaletteError(const Error& error) { return error.WithSource(SourceOf("cPalette")); }

}  // namespace

bool cPalette::SaveToJASCFile(const std::string& sFileName) const {
    ::unlink(sFileName.c_str());  // a missing file is no failure
    try {
        filebytes::Write(sFileName, jasc::Format(entries_));
    } catch (const Error& error) {
        throw AsPaletteError(error);
    }
    return true;
}

bool cPalette::LoadFromJASCFile(const std::string& sFileName) {
    entries_.clear();
    try {
        jasc::ReadColours(filebytes::Read(sFileName), entries_);
    } catch (const Error& error) {
        // A bad field keeps the colours before it; a failed read leaves none.
        throw AsPaletteError(error);
    } catch (const std::bad_alloc&) {
        entries_.clear();
        throw AsPaletteError(rt::MakeError(rt::kOutOfMemory));
    }
    return true;
}

}  // namespace sw
