#include "avi/FrameConverter.h"

#include <algorithm>
#include <array>
#include <span>
#include <cstring>

#include "dib/cDIBSection256.h"
#include "palette/cPalette.h"
#include "quantise/Ditherer.h"
#include "quantise/FramePixels.h"
#include "gdi/cBmp.h"
#include "gdi/ScopedSelection.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Picture.h"

namespace sw::avi {

FrameConverter::FrameConverter(const gdi::BITMAPINFOHEADER& format, quantise::Dithering dithering)
    : dithering_(dithering) {
    format_.bmiHeader = format;
}

FrameConverter::~FrameConverter() {
    if (display_) {
        gdi::DeleteDC(display_);
    }
}

const uint8_t* FrameConverter::Convert(cBmp& image, const cPalette* palette) {
    if (format_.bmiHeader.biBitCount == 24) {
        return ConvertTo24(image);
    }
    return palette ? ConvertTo8(image, *palette) : nullptr;
}

bool FrameConverter::Covers(const cBmp& image) const {
    return image.hBmp() && image.Width() == format_.bmiHeader.biWidth &&
           image.Height() == format_.bmiHeader.biHeight;
}

const uint8_t* FrameConverter::ConvertTo24(cBmp& image) {
    // A bitmap that still holds its file's rows in the frame layout is
    // written from where it was read: no conversion, no copy.
    if (Covers(image)) {
        if (const void* rows = gdi::DIBitsInPlace(image.hBmp(), &format_)) {
            return static_cast<const uint8_t*>(rows);
        }
    }
    const size_t size = format_.bmiHeader.biSizeImage;
    if (buffer_.size() != size) {
        buffer_.assign(size, 0);
    }
    if (!display_) {
        display_ = gdi::CreateDC("DISPLAY");
    }
    // An image of the frame's size overwrites every pixel byte; the padding
    // bytes are never written and stay zero. Anything else starts from black.
    if (!Covers(image)) {
        std::memset(buffer_.data(), 0, size);
    }
    const auto height = uint32_t(std::max(format_.bmiHeader.biHeight, 0));
    const int lines = gdi::GetDIBits(display_, image.hBmp(), 0, height, buffer_.data(), &format_,
                                     gdi::DIB_RGB_COLORS);
    if (uint32_t(lines) != height && Covers(image)) {
        std::memset(buffer_.data(), 0, size);  // converted nothing: a black frame
    }
    return buffer_.data();
}

const uint8_t* FrameConverter::ConvertTo8(cBmp& image, const cPalette& palette) {
    if (!section_) {
        section_ = std::make_unique<cDIBSection256>();
        imageDC_ = std::make_unique<cMemDC>();
        imageDC_->Create();
        if (!section_->Create(format_.bmiHeader.biWidth, format_.bmiHeader.biHeight)) {
            return nullptr;
        }
    }
    uint8_t* bits = section_->DIBSectionBitsPtr();
    if (!bits) {
        return nullptr;
    }
    if (!Covers(image)) {
        std::memset(bits, 0, format_.bmiHeader.biSizeImage);
    }
    section_->SetPalette(palette);
    if (dithering_ != quantise::Dithering::None && Covers(image) && Dither(image, palette, bits)) {
        return bits;
    }
    const ScopedSelection selected(*imageDC_, image);
    section_->LoadPictureBlt(imageDC_->hdc(), 0, 0, -1, -1, gdi::SRCCOPY);
    return bits;
}

bool FrameConverter::Dither(cBmp& image, const cPalette& palette, uint8_t* bits) {
    if (!ditherer_) {
        // The stream's palette is fixed while it is open: one ditherer serves every frame.
        std::array<gdi::RGBQUAD, 256> table{};
        palette.CopyToRGBQuads(table);
        const size_t count = std::min<size_t>(size_t(std::max(palette.Count(), 0)), table.size());
        ditherer_ = std::make_unique<quantise::Ditherer>(dithering_, std::span(table.data(), count));
        pixels_ = std::make_unique<quantise::FramePixels>();
    }
    const uint32_t* pixels = pixels_->Read(image);
    if (!pixels) return false;
    const int32_t width = format_.bmiHeader.biWidth, height = format_.bmiHeader.biHeight;
    ditherer_->Map(pixels, width, height, bits, (ptrdiff_t(width) + 3) / 4 * 4);
    return true;
}

}  // namespace sw::avi
