#pragma once

#include <memory>

#include "gdi/cBmp.h"
#include "gdi/cMemDC.h"

namespace sw {

// Keeps a bitmap selected into a memory DC for one scope and unselects it
// however the scope ends, so no DC is left holding a bitmap that has gone.
class ScopedSelection {
public:
    ScopedSelection(cMemDC& dc, std::shared_ptr<cBmp> bitmap) : dc_(dc) {
        dc_.SelectObject(std::move(bitmap));
    }
    // A bitmap the caller owns: the DC borrows it (no count is taken) and lets
    // go of it when the scope ends.
    ScopedSelection(cMemDC& dc, cBmp& bitmap)
        : ScopedSelection(dc, std::shared_ptr<cBmp>(std::shared_ptr<cBmp>(), &bitmap)) {}
    ~ScopedSelection() { dc_.UnselectObject(); }
    // False when the DC refused the bitmap (another DC holds it).
    bool Holds() const { return dc_.Holding(); }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

private:
    cMemDC& dc_;
};

}  // namespace sw
