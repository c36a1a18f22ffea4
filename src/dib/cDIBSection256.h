#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/gdi/Handles.h"
#include "platform/gdi/Types.h"

namespace sw {

class cPalette;

// An 8-bit bottom-up DIB section with directly addressable pixels, selected
// into a memory DC of its own, and a 256-entry colour table. Frames for
// 8-bit movies are mapped onto a palette by blitting them in.
//
// Besides the section's own colour table the object keeps a pending table:
// SetPalette fills it and LoadPictureBlt writes it into the section before
// every blit. The colour effects leave in it the colours from before they ran.
class cDIBSection256 {
public:
    cDIBSection256();
    ~cDIBSection256();
    cDIBSection256(const cDIBSection256&) = delete;
    cDIBSection256& operator=(const cDIBSection256&) = delete;

    // Fills the description (lWidth x lHeight, grey-ramp table) and makes a
    // section from it without selecting it; hDib receives it, null on failure.
    bool CreateDIB(gdi::HDC lHDC, int32_t lWidth, int32_t lHeight, gdi::HBITMAP& hDib);
    // Makes the section at the picture's size and copies the picture in; a
    // picture with a colour table brings its colours, otherwise the grey ramp stays.
    void CreateFromPicture(gdi::HBITMAP picThis);
    // Releases everything, then makes the DC and the section and selects it.
    bool Create(int32_t lWidth, int32_t lHeight);

    int32_t BytesPerScanLine() const;
    int32_t Width() const { return description_.bmiHeader.biWidth; }
    int32_t Height() const { return description_.bmiHeader.biHeight; }

    // Applies the pending colour table, then copies the source rectangle to
    // the section's top left, each pixel becoming its nearest table entry.
    // A negative width or height stands for the section's.
    void LoadPictureBlt(gdi::HDC lHDC, int32_t lSrcLeft = 0, int32_t lSrcTop = 0,
                        int32_t lSrcWidth = -1, int32_t lSrcHeight = -1,
                        uint32_t eRop = gdi::SRCCOPY);
    void PaintPicture(gdi::HDC lHDC, int32_t lDestLeft = 0, int32_t lDestTop = 0,
                      int32_t lDestWidth = -1, int32_t lDestHeight = -1, int32_t lSrcLeft = 0,
                      int32_t lSrcTop = 0, uint32_t eRop = gdi::SRCCOPY) const;

    gdi::HDC hdc() const { return hdc_; }
    gdi::HBITMAP hDib() const { return hDib_; }
    // The pixel memory of the object's own section; null while empty.
    uint8_t* DIBSectionBitsPtr() const { return bits_; }

    // Every pixel a random index; padding bytes and the colour table stay.
    void RandomiseBits();
    void ClearUp();
    // Scales the colours towards black (255 keeps them). A component out of
    // 0..255 raises the run time's overflow with the table unchanged.
    void Fade(int32_t lAmount);

    // One entry of the section's table as a colour value; -1 when there is
    // no section or the index is outside 0..255.
    int32_t Color(int32_t nIndex) const;
    // Sets one entry of the section's table; the top byte is ignored.
    void SetColor(int32_t nIndex, gdi::COLORREF lColor);

    // Multiplies every colour's lightness by lAmount / 100 (single precision).
    void AdjustLightness(int32_t lAmount);
    void GrayScale();
    void Invert();
    // Takes over the other section's colour table.
    void CopyPalette(const cDIBSection256& cDib);
    // Writes an 8-bit Windows bitmap file. A file that cannot be created
    // raises 17 with the system's text; a failed write returns false.
    bool SavePicture(const std::string& sFileName);

    // The palette's first 256 entries go into the pending table; the rest of
    // it keeps its values. The section sees them at the next LoadPictureBlt.
    void SetPalette(const cPalette& palette);

private:
    using ColourTable = std::array<gdi::RGBQUAD, 256>;

    // Step 2 of a colour effect: the new entry for an old one.
    template <typename Transform>
    void ApplyColourEffect(Transform transform);
    // The real geometry of the object's own section (all zero when empty),
    // which pixel work trusts over the description.
    gdi::BITMAP OwnSection() const;

    gdi::HDC hdc_{};
    gdi::HBITMAP hDib_{};
    gdi::HGDIOBJ previousBitmap_{};
    uint8_t* bits_ = nullptr;
    gdi::BITMAPINFO description_{};
    ColourTable pending_{};
};

}  // namespace sw
