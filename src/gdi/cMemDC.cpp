/*
 * Wraps a memory DC and the bitmap selected into it. Create must come before a selection;
 * SelectObject keeps both the bitmap and the object it displaced, and Fill and PaintPicture work
 * on that bitmap until UnselectObject puts the displaced object back.
 */
#include "gdi/cMemDC.h"

#include <utility>

#include "platform/runtime/Error.h"

namespace sw {

cMemDC::~cMemDC() { Dispose(); }

void cMemDC::Create() {
    Dispose();
    const gdi::HDC display = gdi::CreateDC("DISPLAY");
    hdc_ = gdi::CreateCompatibleDC(display);
    gdi::DeleteDC(display);
}

void cMemDC::SelectObject(std::shared_ptr<cBmp> cb) {
    // Restores the DC's original object first, so previous_ never holds an earlier cBmp's bitmap.
    UnselectObject();
    previous_ = gdi::SelectObject(hdc_, cb ? gdi::HGDIOBJ(cb->hBmp()) : gdi::HGDIOBJ{});
    selected_ = std::move(cb);
}

void cMemDC::UnselectObject() {
    if (previous_) {
        // Must precede the reset below: dropping the last reference deletes the bitmap, which may
        // not happen while a DC has it selected.
        gdi::SelectObject(hdc_, previous_);
        previous_ = gdi::HGDIOBJ{};
    }
    selected_.reset();
}

void cMemDC::RequireSelection() const {
    if (!selected_)
        throw Error(kNoBitmapSelected, SourceOf("cMemDC"), "Cannot fill DC as no bitmap is selected.");
}

void cMemDC::Fill(uint32_t oColor) {
    RequireSelection();
    gdi::COLORREF colour;
    if (gdi::OleTranslateColor(oColor, gdi::HPALETTE{}, &colour) != 0) colour = gdi::COLORREF(-1);
    const gdi::HBRUSH brush = gdi::CreateSolidBrush(colour);
    const gdi::RECT whole{0, 0, selected_->Width(), selected_->Height()};
    gdi::FillRect(hdc_, &whole, brush);
    gdi::DeleteObject(brush);
}

void cMemDC::PaintPicture(gdi::HDC lHDCTo, int32_t x, int32_t y, int32_t lWidth, int32_t lHeight, int32_t srcX,
                          int32_t srcY, int32_t srcWidth, int32_t srcHeight) {
    RequireSelection();
    if (lWidth < 0) lWidth = selected_->Width();
    if (lHeight < 0) lHeight = selected_->Height();
    if (srcWidth < 0) srcWidth = selected_->Width();
    if (srcHeight < 0) srcHeight = selected_->Height();
    // Compared after the defaults are filled in: a 64 by 64 bitmap drawn with only lWidth = 128 is
    // stretched from 64 to 128 across.
    if (lWidth == srcWidth && lHeight == srcHeight)
        gdi::BitBlt(lHDCTo, x, y, lWidth, lHeight, hdc_, srcX, srcY, gdi::SRCCOPY);
    else
        gdi::StretchBlt(lHDCTo, x, y, lWidth, lHeight, hdc_, srcX, srcY, srcWidth, srcHeight, gdi::SRCCOPY);
}

void cMemDC::Dispose() {
    // Needs the DC still alive, so it comes before DeleteDC.
    UnselectObject();
    if (hdc_) {
        gdi::DeleteDC(hdc_);
        hdc_ = gdi::HDC{};
    }
}

}  // namespace sw
