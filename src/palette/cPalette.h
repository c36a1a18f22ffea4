#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/Handles.h"
#include "platform/gdi/Types.h"

namespace sw {

// An ordered list of colours for 8-bit output, numbered 0 to Count - 1.
// Entries are stored as colour-table records (blue, green, red, reserved) so
// they go into a DIB colour table or a frame format by a block copy.
//
// A platform palette made by CreatehPalette is a snapshot of the entries at
// that moment; only CreatehPalette replaces it and only ClearUp,
// CopyFromRGBQuads and destruction release it.
class cPalette {
public:
    cPalette() = default;
    ~cPalette();
    cPalette(const cPalette&) = delete;
    cPalette& operator=(const cPalette&) = delete;

    gdi::HPALETTE HPALETTE() const { return hPalette_; }
    // Replaces the platform palette by one made from the entries. A Count
    // beyond 16-bit signed raises the run time's overflow error and leaves
    // no platform palette; a refusal by the platform leaves the handle null.
    void CreatehPalette();
    void ClearUp();

    // The platform palette's nearest entry when one exists; otherwise the
    // entry with the least sum of absolute differences, ties to the lower
    // entry, never one at the full distance of 765; 0 for an empty palette.
    int32_t ClosestIndex(int32_t red, int32_t green, int32_t blue) const;

    void Add(uint8_t red, uint8_t green, uint8_t blue);
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    // An index outside 0 to Count - 1 raises the run time's subscript error.
    uint8_t Red(int32_t iIndex) const { return At(iIndex).rgbRed; }
    uint8_t Green(int32_t iIndex) const { return At(iIndex).rgbGreen; }
    uint8_t Blue(int32_t iIndex) const { return At(iIndex).rgbBlue; }

    void CreateWebSafe();
    void CreateHalfTone();
    void CreateMono();
    void Create16Colour();
    void Clear() { entries_.clear(); }

    // Palette block (count, then raw entries) at a byte offset of a file.
    // Neither raises; Load advances lPosition past the block on success.
    bool Load(const std::string& sFileName, int32_t& lPosition);
    bool Save(const std::string& sFileName, int32_t lPosition) const;

    // JASC text palette files; failures raise with source stillweave.cPalette.
    bool SaveToJASCFile(const std::string& sFileName) const;
    bool LoadFromJASCFile(const std::string& sFileName);
    // The same file with the header other palette editors read ("JASC-PAL"),
    // as the wizard's Save palette writes it.
    bool SaveForPaletteEditors(const std::string& sFileName) const;

    // Copies the entries that fit into dest; the rest of dest is untouched.
    void CopyToRGBQuads(std::span<gdi::RGBQUAD> dest) const;
    // Releases the platform palette and takes a copy of the given entries.
    void CopyFromRGBQuads(std::span<const gdi::RGBQUAD> source);

private:
    const gdi::RGBQUAD& At(int32_t index) const;
    void ResetToBlack(int32_t count);
    void SetEntry(int32_t index, uint8_t red, uint8_t green, uint8_t blue);
    void WriteDarkBase(int32_t start);
    void WriteBrightBase(int32_t start);
    int32_t SearchEntries(int32_t red, int32_t green, int32_t blue) const;

    std::vector<gdi::RGBQUAD> entries_;
    gdi::HPALETTE hPalette_{};
};

}  // namespace sw
