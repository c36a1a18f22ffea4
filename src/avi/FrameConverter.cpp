#include "avi/FrameConverter.h"

#include <algorithm>
#include <array>
#include <span>
#include <cstring>

#include "dib/cDIBSection256.h"
#include "palette/cPalette.h"
#include "quantise/Ditherer.h"
#include "quantise/FramePixels.h"
#include "quantise/PictureDithering.h"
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

const uint8_t* FrameConverter::Convert(cBmp& image, const cPalette* palette,
                                       std::shared_ptr<const void>* keeper) {
    if (keeper) keeper->reset();
    if (format_.bmiHeader.biBitCount == 24) {
        return ConvertTo24(image, keeper);
    }
    return palette ? ConvertTo8(image, *palette) : nullptr;
}

bool FrameConverter::Covers(const cBmp& image) const {
    return image.hBmp() && image.Width() == format_.bmiHeader.biWidth &&
           image.Height() == format_.bmiHeader.biHeight;
}

const uint8_t* FrameConverter::ConvertTo24(cBmp& image, std::shared_ptr<const void>* keeper) {
    // A bitmap that still holds its file's rows in the frame layout is
    // written from where it was read: no conversion, no copy.
    if (Covers(image)) {
        if (const void* rows = gdi::DIBitsInPlace(image.hBmp(), &format_)) {
            if (keeper) *keeper = gdi::KeepPackedRows(image.hBmp());
            return static_cast<const uint8_t*>(rows);
        }
    }
    const size_t size = format_.bmiHeader.biSizeImage;
    // The tail room a picture's own memory has too: the frame's top row is
    // its last, and encoders' converters read past a row's end.
    if (buffer_.size() != size + gdi::kPixelTailRoom) {
        buffer_.assign(size + gdi::kPixelTailRoom, 0);
    }
    if (!display_) {
        display_ = gdi::CreateDC("DISPLAY");
    }
    // An image of the frame's size overwrites every pixel byte; the padding
    // bytes are never written and stay zero. Anything else starts from black.
    if (!Covers(image)) {
        std::memset(buffer_.data(), 0, size);
    }
    // A picture of another size sits at the frame's top left, as at 8 bits
    // and in the previews: its top rows fill the frame's top rows (the last
    // ones of this bottom-up buffer), a taller picture losing its bottom rows.
    const auto frameHeight = uint32_t(std::max(format_.bmiHeader.biHeight, 0));
    const auto imageHeight = uint32_t(std::max(image.Height(), 0));
    const uint32_t height = std::min(frameHeight, imageHeight);
    const size_t stride = (size_t(std::max(format_.bmiHeader.biWidth, 0)) * 3 + 3) / 4 * 4;
    uint8_t* top = buffer_.data() + stride * (frameHeight - height);
    const int lines = gdi::GetDIBits(display_, image.hBmp(), imageHeight - height, height, top,
                                     &format_, gdi::DIB_RGB_COLORS);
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
    const bool dithered = dithering_ != quantise::Dithering::None;
    if (Covers(image)) {
        if (dithered) PrepareDithering(palette);
        // A frame the loader mapped already: written from its own memory.
        if (dithered || loaderColours_) {
            if (const void* rows = gdi::DIBitsInPlace(image.hBmp(), &format_)) {
                return static_cast<const uint8_t*>(rows);
            }
        }
        if (dithered && Dither(image, palette, bits)) return bits;
    }
    const ScopedSelection selected(*imageDC_, image);
    if (!selected.Holds()) {
        // Nothing can be drawn from it: the frame's index 0, as a fresh
        // section shows, and not the frame before it.
        std::memset(bits, 0, format_.bmiHeader.biSizeImage);
        return bits;
    }
    section_->LoadPictureBlt(imageDC_->hdc(), 0, 0, -1, -1, gdi::SRCCOPY);
    return bits;
}

std::function<void(gdi::Picture&)> FrameConverter::PictureMapping(const cPalette* palette) {
    if (format_.bmiHeader.biBitCount != 8 || !palette) return {};
    if (dithering_ != quantise::Dithering::None) {
        PrepareDithering(*palette);
        return [dithering = sharedDithering_](gdi::Picture& picture) { dithering->Apply(picture); };
    }
    PrepareMapping(*palette);
    return [colours = loaderColours_, width = format_.bmiHeader.biWidth,
            height = format_.bmiHeader.biHeight](gdi::Picture& picture) {
        // Refused memory leaves the picture as it was: the writer maps it.
        if (picture.width == width && picture.height == height) gdi::MapOntoColours(picture, colours);
    };
}

void FrameConverter::PrepareMapping(const cPalette& palette) {
    if (loaderColours_) return;
    // The section's colours: the stream's fixed palette over a fresh
    // section's zeros, as ConvertTo8 sets them for every frame.
    auto colours = std::make_shared<gdi::ColourTable>();
    palette.CopyToRGBQuads(*colours);
    std::copy(colours->begin(), colours->end(), format_.bmiColors);
    loaderColours_ = std::move(colours);
}

void FrameConverter::PrepareDithering(const cPalette& palette) {
    if (sharedDithering_) return;
    // The stream's palette is fixed while it is open: one dithering serves every frame.
    std::array<gdi::RGBQUAD, 256> table{};
    palette.CopyToRGBQuads(table);
    const size_t count = std::min<size_t>(size_t(std::max(palette.Count(), 0)), table.size());
    auto shared = std::make_shared<quantise::PictureDithering>(
        dithering_, std::span(table.data(), count), format_.bmiHeader.biWidth, format_.bmiHeader.biHeight);
    // Frames the loader dithered carry this table: the in-place test compares it.
    std::copy(shared->Colours().begin(), shared->Colours().end(), format_.bmiColors);
    ditherer_ = shared->NewDitherer(true);
    sharedDithering_ = std::move(shared);
}

bool FrameConverter::Dither(cBmp& image, const cPalette& palette, uint8_t* bits) {
    PrepareDithering(palette);
    if (!pixels_) pixels_ = std::make_unique<quantise::FramePixels>();
    const uint32_t* pixels = pixels_->Read(image);
    if (!pixels) return false;
    const int32_t width = format_.bmiHeader.biWidth, height = format_.bmiHeader.biHeight;
    ditherer_->Map(pixels, width, height, bits, (ptrdiff_t(width) + 3) / 4 * 4);
    return true;
}

}  // namespace sw::avi
