#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/Handles.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/Types.h"
#include "quantise/Dithering.h"

namespace sw {

class cBmp;
class cDIBSection256;
class cMemDC;
class cPalette;

namespace quantise {
class Ditherer;
class FramePixels;
class PictureDithering;
}  // namespace quantise

namespace avi {

// Turns bitmaps into frames of one stream's format: 24 bits through the
// platform's conversion into a buffer (or straight from a bitmap that still
// holds a 24-bit file's rows of the frame's size), 8 bits through a DIB section that
// maps every pixel onto the palette. It lives only while the stream is open
// and holds one frame's worth of memory however many frames pass through, so
// nothing is allocated per frame; whatever a frame's image does not cover
// comes out black (24 bits) or index 0 (8 bits), as in a fresh buffer. A
// picture of another size sits at the top left of the frame at both depths.
class FrameConverter {
  public:
    // `format` is the stream's frame format (biBitCount 8 or 24, biSizeImage
    // set); it must stay unchanged while the converter lives.
    // With dithering other than None, 8-bit frames of the frame's size are
    // dithered onto the palette instead of mapped pixel by pixel.
    explicit FrameConverter(const gdi::BITMAPINFOHEADER& format,
                            quantise::Dithering dithering = quantise::Dithering::None);
    ~FrameConverter();
    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;

    // The frame's bytes (biSizeImage of them), valid until the next call.
    // `palette` is needed for 8 bits only. Returns null when the frame memory
    // could not be made. With `keeper`: set when the bytes are a 24-bit
    // file's rows the image holds, which stay valid while it is held
    // (gdi::KeepPackedRows); empty otherwise.
    const uint8_t* Convert(cBmp& image, const cPalette* palette,
                           std::shared_ptr<const void>* keeper = nullptr);

    // At 8 bits: the same mapping onto the palette (nearest colours, or the
    // dithering) as a step a picture loader may take on its own threads, for
    // pictures of the frame's size, whose frames Convert then writes as they
    // come (every frame is mapped afresh from shared answers, so the movie
    // stays the same whichever thread mapped which). Empty at 24 bits.
    // `palette` is the stream's.
    std::function<void(gdi::Picture&)> PictureMapping(const cPalette* palette);

  private:
    const uint8_t* ConvertTo24(cBmp& image, std::shared_ptr<const void>* keeper);
    const uint8_t* ConvertTo8(cBmp& image, const cPalette& palette);
    bool Covers(const cBmp& image) const;
    void PrepareMapping(const cPalette& palette);
    void PrepareDithering(const cPalette& palette);

    gdi::BITMAPINFO format_{};
    // 24 bits: the frame buffer and a display DC for the conversion.
    std::vector<uint8_t> buffer_;
    gdi::HDC display_{};
    // 8 bits: the section the frame is mapped into and the DC that holds the image.
    std::unique_ptr<cDIBSection256> section_;
    std::unique_ptr<cMemDC> imageDC_;
    // The section's colours as the loader's mapped frames carry them, once
    // a loader was offered the mapping (then also in format_.bmiColors).
    std::shared_ptr<const gdi::ColourTable> loaderColours_;
    // Dithered 8 bits: the image's pixels, the dithering shared with the
    // loader and this thread's ditherer for the palette.
    bool Dither(cBmp& image, const cPalette& palette, uint8_t* bits);
    quantise::Dithering dithering_;
    std::unique_ptr<quantise::FramePixels> pixels_;
    std::shared_ptr<const quantise::PictureDithering> sharedDithering_;
    std::unique_ptr<quantise::Ditherer> ditherer_;
};

}  // namespace avi
}  // namespace sw
