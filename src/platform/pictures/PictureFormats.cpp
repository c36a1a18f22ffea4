/*
 * Keeps one table of picture formats and their extensions, from which both the directory listing
 * and the open dialog's filter are built, so a format added to the table appears in both. Files
 * are picked by name alone; their contents are not looked at here.
 */
#include "platform/pictures/PictureFormats.h"

#include <algorithm>

#include "platform/runtime/DirectoryListing.h"

namespace sw::pictures {

namespace {

// Joins the extensions into one pattern list: "tif" and "tiff" give "*.tif;*.tiff".
std::string Patterns(const std::vector<std::string_view>& extensions) {
    std::string patterns;
    for (std::string_view extension : extensions) {
        if (!patterns.empty()) patterns += ';';
        patterns += "*.";
        patterns += extension;
    }
    return patterns;
}

}  // namespace

const std::vector<Format>& Formats() {
    static const std::vector<Format> formats = {
        {"BMP", {"bmp"}},
        {"PNG", {"png"}},
        {"JPEG", {"jpg", "jpeg", "jpe"}},
        {"TIFF", {"tif", "tiff"}},
        {"WebP", {"webp"}},
        {"GIF", {"gif"}},
        {"TGA", {"tga"}},
        {"PNM", {"pnm", "ppm", "pgm", "pbm"}},
        {"HEIF", {"heic", "heif", "hif"}},
        {"Camera RAW", {"dng", "cr2", "cr3", "nef", "arw", "orf", "rw2", "raf"}},
    };
    return formats;
}

bool HasPictureExtension(std::string_view name) {
    for (const Format& format : Formats()) {
        for (std::string_view extension : format.extensions) {
            if (HasExtension(name, extension)) return true;
        }
    }
    return false;
}

bool HasExtension(std::string_view name, std::string_view extension) {
    // At least one character must precede the dot: "a.jpg" passes, ".jpg" does not. This also
    // keeps the index of the dot below from going under zero.
    if (name.size() <= extension.size() + 1) return false;
    const std::string_view tail = name.substr(name.size() - extension.size());
    if (name[name.size() - extension.size() - 1] != '.') return false;
    // Only the name's letters are lowered, and only A to Z, so the extension passed in must
    // already be lower case, as the table's are.
    return std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
    });
}

std::vector<std::string> ListPictureFiles(const std::string& directory) {
    // The wildcard is appended directly, so the directory must end with its separator.
    std::vector<std::string> names = rt::ListDirectory(directory + "*", rt::ListFilter::OrdinaryFiles);
    std::erase_if(names, [](const std::string& name) { return !HasPictureExtension(name); });
    return names;
}

std::string OpenDialogFilter() {
    std::vector<std::string_view> every;
    for (const Format& format : Formats()) {
        every.insert(every.end(), format.extensions.begin(), format.extensions.end());
    }
    const std::string all = Patterns(every);
    // The filter alternates label and patterns, separated by bars, as in "TIFF
    // (*.tif;*.tiff)|*.tif;*.tiff". The entry for all pictures comes first, then one for each
    // format in table order.
    std::string filter = "Pictures (" + all + ")|" + all;
    for (const Format& format : Formats()) {
        const std::string patterns = Patterns(format.extensions);
        filter += "|" + std::string(format.name) + " (" + patterns + ")|" + patterns;
    }
    return filter + "|All Files (*.*)|*.*";
}

}  // namespace sw::pictures
