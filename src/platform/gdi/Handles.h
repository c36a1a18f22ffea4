#pragma once

#include <cstdint>

namespace sw::gdi {

// What a handle names. The handle table records the kind of every live object,
// so a handle of the wrong kind is refused just like a stale one.
enum class ObjectKind : uint8_t { None, DeviceContext, Bitmap, Brush, Palette };

// A generic drawing object handle: any typed handle converts to it (as the
// platform's HGDIOBJ), and SelectObject / DeleteObject take it. Values are
// never reused, so a deleted object's handle stays dead.
struct HGDIOBJ {
    uint32_t value = 0;

    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(HGDIOBJ, HGDIOBJ) = default;
};

template <ObjectKind Kind>
struct TypedHandle {
    uint32_t value = 0;

    constexpr TypedHandle() = default;
    constexpr explicit TypedHandle(uint32_t v) : value(v) {}
    // Taking a typed handle back from a generic one (e.g. what SelectObject
    // displaced) is explicit; the table still checks the kind on every use.
    constexpr explicit TypedHandle(HGDIOBJ h) : value(h.value) {}

    constexpr operator HGDIOBJ() const { return HGDIOBJ{value}; }
    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(TypedHandle, TypedHandle) = default;
};

using HDC = TypedHandle<ObjectKind::DeviceContext>;
using HBITMAP = TypedHandle<ObjectKind::Bitmap>;
using HBRUSH = TypedHandle<ObjectKind::Brush>;
using HPALETTE = TypedHandle<ObjectKind::Palette>;

}  // namespace sw::gdi
