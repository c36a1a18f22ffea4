/*
 * Owns an 8-bit bitmap section selected into its own memory device context, and copies pictures
 * and colours in and out of it. Create builds the pair and ClearUp takes it apart; the drawing and
 * colour methods work through hdc_. The member pending_ serves both as the palette waiting for the
 * next LoadPictureBlt and as scratch space for table copies, so the order of calls matters.
 */
#include "dib/cDIBSection256.h"

#include <algorithm>

#include "palette/cPalette.h"
#include "platform/gdi/Gdi.h"

namespace sw {

cDIBSection256::cDIBSection256() = default;

cDIBSection256::~cDIBSection256() { ClearUp(); }

int32_t cDIBSection256::BytesPerScanLine() const {
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 takes 8 bytes and a width
    // of 8 stays at 8. The 64-bit sum keeps the added 3 from overflowing.
    return static_cast<int32_t>((int64_t{Width()} + 3) & ~int64_t{3});
}

// The new bitmap belongs to whoever passed hDib. description_ is rewritten even when the bitmap is
// meant for a caller or cannot be created.
bool cDIBSection256::CreateDIB(gdi::HDC lHDC, int32_t lWidth, int32_t lHeight, gdi::HBITMAP& hDib) {
    gdi::BITMAPINFOHEADER& header = description_.bmiHeader;
    header = gdi::BITMAPINFOHEADER{};
    header.biSize = sizeof(gdi::BITMAPINFOHEADER);
    header.biWidth = lWidth;
    header.biHeight = lHeight;
    header.biPlanes = 1;
    header.biBitCount = 8;
    header.biCompression = gdi::BI_RGB;
    header.biSizeImage = static_cast<uint32_t>(int64_t{BytesPerScanLine()} * lHeight);
    // The starting table is a grey ramp in which index i has level i.
    for (int i = 0; i < 256; ++i) {
        const auto level = static_cast<uint8_t>(i);
        description_.bmiColors[i] = gdi::RGBQUAD{level, level, level, 0};
    }
    // The pixel address is taken up by Create when the section becomes the
    // object's own; a section made for a caller never redirects bits_.
    void* pixels = nullptr;
    hDib = gdi::CreateDIBSection(lHDC, &description_, gdi::DIB_RGB_COLORS, &pixels, nullptr, 0);
    return static_cast<bool>(hDib);
}

bool cDIBSection256::Create(int32_t lWidth, int32_t lHeight) {
    // The old section goes first, so a failed Create leaves the object empty and not with its
    // former picture.
    ClearUp();
    const gdi::HDC display = gdi::CreateDC("DISPLAY");
    hdc_ = gdi::CreateCompatibleDC(display);
    gdi::DeleteDC(display);
    if (!hdc_) return false;

    gdi::HBITMAP section;
    if (CreateDIB(hdc_, lWidth, lHeight, section)) {
        hDib_ = section;
        // The displaced bitmap is kept because ClearUp has to select it back before the section
        // can be deleted.
        previousBitmap_ = gdi::SelectObject(hdc_, hDib_);
        gdi::BITMAP own{};
        gdi::GetObject(hDib_, sizeof own, &own);
        bits_ = static_cast<uint8_t*>(own.bmBits);
        return true;
    }
    gdi::DeleteDC(hdc_);
    hdc_ = gdi::HDC{};
    return false;
}

// The section is deselected before it is deleted, since GDI does not delete a bitmap that is still
// selected, and the context goes last. Resetting the members makes a second call harmless.
void cDIBSection256::ClearUp() {
    if (hdc_) {
        if (hDib_) {
            gdi::SelectObject(hdc_, previousBitmap_);
            gdi::DeleteObject(hDib_);
        }
        gdi::DeleteDC(hdc_);
    }
    hdc_ = gdi::HDC{};
    hDib_ = gdi::HBITMAP{};
    previousBitmap_ = gdi::HGDIOBJ{};
    bits_ = nullptr;
}

gdi::BITMAP cDIBSection256::OwnSection() const {
    gdi::BITMAP own{};
    // An incomplete answer counts as no section, and the zeroed result has a null address and no
    // size for callers to test.
    if (!hDib_ || gdi::GetObject(hDib_, sizeof own, &own) != static_cast<int>(sizeof own)) return gdi::BITMAP{};
    return own;
}

void cDIBSection256::CreateFromPicture(gdi::HBITMAP picThis) {
    gdi::BITMAP picture{};
    gdi::GetObject(picThis, sizeof picture, &picture);
    if (!Create(picture.bmWidth, picture.bmHeight)) return;

    const gdi::HDC display = gdi::CreateDC("DISPLAY");
    const gdi::HDC memory = gdi::CreateCompatibleDC(display);
    gdi::DeleteDC(display);
    if (!memory) return;
    // GDI allows a bitmap in one device context at a time, so picThis must not be selected
    // elsewhere during this call.
    const gdi::HGDIOBJ displaced = gdi::SelectObject(memory, picThis);

    const uint32_t n = gdi::GetDIBColorTable(memory, 0, 256, pending_.data());
    // A picture with a colour table keeps its own colours: its indices are
    // matched against its table, which then becomes the section's.
    if (n > 0) std::copy_n(pending_.begin(), n, description_.bmiColors);
    gdi::GetDIBits(memory, picThis, 0, static_cast<uint32_t>(picture.bmHeight), bits_, &description_,
                   gdi::DIB_RGB_COLORS);
    if (n > 0) gdi::SetDIBColorTable(hdc_, 0, 256, pending_.data());

    // Putting the displaced bitmap back frees picThis for its owner before the context is deleted.
    gdi::SelectObject(memory, displaced);
    gdi::DeleteDC(memory);
}

void cDIBSection256::LoadPictureBlt(gdi::HDC lHDC, int32_t lSrcLeft, int32_t lSrcTop,
                                    int32_t lSrcWidth, int32_t lSrcHeight, uint32_t eRop) {
    // The table must be in place before the copy, because source colours are matched against it.
    // This is where a palette given to SetPalette takes effect.
    gdi::SetDIBColorTable(hdc_, 0, 256, pending_.data());
    // A negative size stands for the section's own; zero is passed on as it is.
    if (lSrcWidth < 0) lSrcWidth = Width();
    if (lSrcHeight < 0) lSrcHeight = Height();
    gdi::BitBlt(hdc_, 0, 0, lSrcWidth, lSrcHeight, lHDC, lSrcLeft, lSrcTop, eRop);
}

void cDIBSection256::PaintPicture(gdi::HDC lHDC, int32_t lDestLeft, int32_t lDestTop,
                                  int32_t lDestWidth, int32_t lDestHeight, int32_t lSrcLeft,
                                  int32_t lSrcTop, uint32_t eRop) const {
    if (lDestWidth < 0) lDestWidth = Width();
    if (lDestHeight < 0) lDestHeight = Height();
    gdi::BitBlt(lHDC, lDestLeft, lDestTop, lDestWidth, lDestHeight, hdc_, lSrcLeft, lSrcTop, eRop);
}

int32_t cDIBSection256::Color(int32_t nIndex) const {
    gdi::RGBQUAD entry;
    // The range test precedes the cast, which would turn a negative index into a huge one. Having
    // no colour table also yields -1.
    if (nIndex < 0 || nIndex > 255 ||
        gdi::GetDIBColorTable(hdc_, static_cast<uint32_t>(nIndex), 1, &entry) != 1)
        return -1;
    return static_cast<int32_t>(gdi::RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue));
}

void cDIBSection256::SetColor(int32_t nIndex, gdi::COLORREF lColor) {
    if (nIndex < 0 || nIndex > 255) return;
    // RGBQUAD lists blue first, so the components go in reverse order.
    const gdi::RGBQUAD entry{gdi::GetBValue(lColor), gdi::GetGValue(lColor), gdi::GetRValue(lColor), 0};
    gdi::SetDIBColorTable(hdc_, static_cast<uint32_t>(nIndex), 1, &entry);
}

void cDIBSection256::CopyPalette(const cDIBSection256& cDib) {
    // A source without a colour table leaves this section's colours unchanged.
    if (gdi::GetDIBColorTable(cDib.hdc(), 0, 256, pending_.data()) > 0)
        gdi::SetDIBColorTable(hdc_, 0, 256, pending_.data());
}

// Fills pending_ only. The effects, CopyPalette and SavePicture read tables into the same array,
// so call LoadPictureBlt before any of them or the palette is lost.
void cDIBSection256::SetPalette(const cPalette& palette) { palette.CopyToRGBQuads(pending_); }

}  // namespace sw
