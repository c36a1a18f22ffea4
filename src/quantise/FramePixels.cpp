/*
 * Copies a bitmap into memory the class owns by blitting it onto a DC that draws straight into
 * pixels_. The DC and memory are rebuilt only when the size changes or the last attempt left no
 * DC.
 */
#include "quantise/FramePixels.h"

#include "gdi/ScopedSelection.h"
#include "gdi/cBmp.h"
#include "gdi/cMemDC.h"
#include "platform/gdi/Gdi.h"

namespace sw::quantise {

FramePixels::FramePixels() : source_(std::make_unique<cMemDC>()) { source_->Create(); }

FramePixels::~FramePixels() {
    // Runs before the members are destroyed, so the DC goes before the memory it draws into.
    if (surface_) gdi::DeleteDC(surface_);
}

const uint32_t* FramePixels::Read(cBmp& bitmap) {
    if (!bitmap.hBmp() || bitmap.Width() < 1 || bitmap.Height() < 1) return nullptr;
    if (bitmap.Width() != width_ || bitmap.Height() != height_ || !surface_) {
        // Released first, because the assign below may move the memory this DC points at.
        if (surface_) gdi::DeleteDC(surface_);
        surface_ = gdi::HDC{};
        width_ = bitmap.Width();
        height_ = bitmap.Height();
        pixels_.assign(size_t(width_) * size_t(height_), 0);
        surface_ = gdi::CreateSurfaceDC(reinterpret_cast<uint8_t*>(pixels_.data()), width_, height_,
                                        width_ * 4);
        if (!surface_) return nullptr;
    }
    const ScopedSelection selected(*source_, bitmap);
    if (!gdi::BitBlt(surface_, 0, 0, width_, height_, source_->hdc(), 0, 0, gdi::SRCCOPY)) {
        return nullptr;
    }
    return pixels_.data();
}

}  // namespace sw::quantise
