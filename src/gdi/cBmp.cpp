/*
 * Owns one bitmap handle and replaces it through Load, Create or Init, each of which disposes of
 * the earlier one first. Dispose clears only the handle, so the size and the load failure outlive
 * it.
 */
#include "gdi/cBmp.h"

#include "platform/pictures/Picture.h"

namespace sw {

cBmp::~cBmp() { Dispose(); }

void cBmp::Load(const std::string& sFile) {
    gdi::LoadFailure why = gdi::LoadFailure::kNone;
    Init(gdi::BitmapFromPicture(pictures::DecodePictureFile(sFile, &why)));
    // Set after Init, which resets the reason. A picture that decoded but gave no bitmap has no
    // reason of its own and counts as out of memory.
    if (!hBmp_) loadFailure_ = why == gdi::LoadFailure::kNone ? gdi::LoadFailure::kOutOfMemory : why;
}

void cBmp::Create(int32_t lWidth, int32_t lHeight) {
    Dispose();
    loadFailure_ = gdi::LoadFailure::kNone;
    const gdi::HDC display = gdi::CreateDC("DISPLAY");
    hBmp_ = gdi::CreateCompatibleBitmap(display, lWidth, lHeight);
    width_ = lWidth;
    height_ = lHeight;
    gdi::DeleteDC(display);
}

void cBmp::Init(gdi::HBITMAP hBmp) {
    Dispose();
    loadFailure_ = gdi::LoadFailure::kNone;
    hBmp_ = hBmp;
    gdi::BITMAP description{};
    gdi::GetObject(hBmp_, sizeof description, &description);
    width_ = description.bmWidth;
    height_ = description.bmHeight;
}

gdi::HBITMAP cBmp::ExtracthBmp() {
    const gdi::HBITMAP extracted = hBmp_;
    // Cleared so that Dispose cannot delete a bitmap the caller now owns.
    hBmp_ = gdi::HBITMAP{};
    return extracted;
}

void cBmp::Dispose() {
    if (hBmp_) {
        gdi::DeleteObject(hBmp_);
        hBmp_ = gdi::HBITMAP{};
    }
}

}  // namespace sw
