#pragma once

// What a folder scan needs of a picture without decoding all of it: its size
// from the file's header, and a small copy for a preview. Both run on any
// thread; neither makes drawing-layer handles.

#include <QImage>
#include <optional>
#include <string>

#include "platform/gdi/BmpSize.h"
#include "platform/gdi/LoadFailure.h"
#include "platform/pictures/SideLimit.h"

namespace sw::pictures {

// The size a picture file will decode to (upright, after JPEG and TIFF
// orientation tags), read from its header: our own header reader for BMP and
// TGA, Qt's image reader for most other formats; PNM, and a format whose
// header does not say, are decoded. Nothing, and `why`, for a file that is no
// picture, a size over the cap, a side longer than a movie's frame may have
// (kSideTooLong, PNM's too before it is decoded), or (BMP) pixel data shorter
// than the header promises.
std::optional<gdi::PictureSize> ReadPictureSize(const std::string& path,
                                                gdi::LoadFailure* why = nullptr);

// The picture scaled down to fit `box` (never enlarged), in
// QImage::Format_RGB32, transparent pixels over black; formats that can
// (JPEG) are decoded at the reduced size. Null when the file gives nothing.
QImage ReadPreview(const std::string& path, QSize box);

}  // namespace sw::pictures
