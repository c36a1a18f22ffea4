/*
 * Allocates a top-down picture of four bytes a pixel, rows packed without padding and pixels
 * uninitialised; when memory runs out it has no store.
 */
#include <new>

#include "platform/pictures/Picture.h"

namespace sw::pictures {

gdi::Picture NewPicture(int32_t width, int32_t height) {
    gdi::Picture picture;
    picture.store.reset(new (std::nothrow) uint8_t[size_t(width) * size_t(height) * 4]);
    if (!picture.store) return picture;
    picture.width = width;
    picture.height = height;
    picture.top = picture.store.get();
    picture.pitch = ptrdiff_t(width) * 4;
    return picture;
}

}  // namespace sw::pictures
