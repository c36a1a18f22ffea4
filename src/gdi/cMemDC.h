#pragma once

#include <cstdint>
#include <memory>

#include "gdi/cBmp.h"
#include "platform/gdi/Gdi.h"

namespace sw {

// A memory device context compatible with the display that holds one cBmp
// at a time and paints it, whole or in part, scaled or not, onto another
// device context. The selected cBmp is shared: the context keeps it alive
// while its bitmap is selected.
class cMemDC {
public:
    // Error raised by Fill and PaintPicture when no bitmap is selected.
    static constexpr int32_t kNoBitmapSelected = 7;

    cMemDC() = default;
    ~cMemDC();
    cMemDC(const cMemDC&) = delete;
    cMemDC& operator=(const cMemDC&) = delete;

    // Disposes, then makes a new memory DC; a refusal leaves hdc null.
    void Create();
    // Unselects any earlier bitmap, then selects `cb`'s.
    void SelectObject(std::shared_ptr<cBmp> cb);
    void UnselectObject();
    // Whether the last SelectObject took: a bitmap another DC holds is refused.
    bool Holding() const { return bool(previous_); }
    // Fills the selected bitmap with an OLE colour (untranslatable: -1).
    void Fill(uint32_t oColor);
    // Copies a rectangle of the selected bitmap to `lHDCTo`. Any negative
    // size stands for the selected bitmap's width or height; equal sizes
    // copy, others scale with the target's stretch mode.
    void PaintPicture(gdi::HDC lHDCTo, int32_t x = 0, int32_t y = 0, int32_t lWidth = -1, int32_t lHeight = -1,
                      int32_t srcX = 0, int32_t srcY = 0, int32_t srcWidth = -1, int32_t srcHeight = -1);
    void Dispose();

    gdi::HDC hdc() const { return hdc_; }

private:
    void RequireSelection() const;

    gdi::HDC hdc_;
    gdi::HGDIOBJ previous_;
    std::shared_ptr<cBmp> selected_;
};

}  // namespace sw
