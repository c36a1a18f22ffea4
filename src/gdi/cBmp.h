#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/Gdi.h"

namespace sw {

// Holds one display-compatible bitmap with its size, and deletes it when
// disposed or destroyed, so no caller deletes a bitmap handle by hand.
class cBmp {
public:
    cBmp() = default;
    ~cBmp();
    cBmp(const cBmp&) = delete;
    cBmp& operator=(const cBmp&) = delete;

    // Loads a picture file at its own size; a file that cannot be loaded
    // leaves the holder empty (0 by 0) without raising, and LoadFailure says
    // why. BMP files (named .bmp, or starting with "BM") are read by the
    // drawing layer's own reader only; other files go to the picture reader
    // (PNG, JPEG, TIFF, WebP, GIF, TGA, PNM).
    void Load(const std::string& sFile);
    // A new uninitialised bitmap; Width and Height take the requested values
    // even when the platform refuses (the handle then stays null).
    void Create(int32_t lWidth, int32_t lHeight);
    // Takes ownership of `hBmp` (null allowed) and reads its size.
    void Init(gdi::HBITMAP hBmp);
    // Hands the bitmap to the caller, who then owns it; the size stays.
    gdi::HBITMAP ExtracthBmp();
    void Dispose();

    gdi::HBITMAP hBmp() const { return hBmp_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // Why the last Load left the holder empty; kNone after a load that
    // worked and after Create or Init. It is plain data, so it travels with
    // the holder to whichever thread reports it.
    gdi::LoadFailure LoadFailure() const { return loadFailure_; }

private:
    gdi::HBITMAP hBmp_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    gdi::LoadFailure loadFailure_ = gdi::LoadFailure::kNone;
};

}  // namespace sw
