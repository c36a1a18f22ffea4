/*
 * Draws a rectangle of one picture into a rectangle of a 32-bit frame, scaling where the sizes
 * differ. DrawScaled first clips the target, then either copies pixel by pixel or goes through the
 * filtered path. That path lifts one colour channel into a byte plane, scales the plane with
 * libswscale and merges the result into the frame, three times over. The planes and the scaler
 * belong to the calling thread, so threads can draw at once without a lock as long as their frames
 * differ.
 */
#include "frames/Resample.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <vector>

extern "C" {
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

namespace sw::frames {
namespace {

int32_t BytesPerPixel(const gdi::Picture& picture) {
    return picture.packed ? 3 : 4;
}

// One colour channel of a rectangle, a byte a pixel, rows `stride` apart.
class Plane {
  public:
    // The stride is the width rounded up to a multiple of 64, so width 100 gives 128 and every row
    // starts equally aligned for vector code.
    Plane(int32_t width, int32_t height)
        : width_(width), height_(height), stride_((width + 63) & ~63),
          bytes_(static_cast<uint8_t*>(av_malloc(size_t(stride_) * size_t(height)))) {
        if (!bytes_) throw std::bad_alloc();
    }
    uint8_t* Row(int32_t y) const { return bytes_.get() + ptrdiff_t(y) * stride_; }
    uint8_t* Data() const { return bytes_.get(); }
    int32_t Stride() const { return stride_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

  private:
    struct Free {
        void operator()(uint8_t* bytes) const { av_free(bytes); }
    };
    // Members initialise in the order declared here, and the allocation in the constructor reads
    // stride_, so bytes_ has to stay after it.
    int32_t width_;
    int32_t height_;
    int32_t stride_;
    std::unique_ptr<uint8_t, Free> bytes_;
};

// Work planes of one loader thread, kept from frame to frame: a movie's
// frames share their sizes, and fresh planes of megabytes each cost page
// faults every frame. One channel at a time keeps two planes, not six.
struct Scratch {
    std::optional<Plane> source;
    std::optional<Plane> scaled;
    // Owned by this struct and released in its destructor; libswscale accepts null there, so a
    // thread that never filtered is no special case.
    SwsContext* scaler = nullptr;
    ~Scratch() { sws_freeContext(scaler); }
};

Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// Returns the plane at the size asked, reusing it when the size matches; its old contents remain,
// so the caller must overwrite all of it. The reset before the new allocation keeps old and new
// from being held together, and if that allocation throws, the plane is left empty for the next
// call to make again.
Plane& Sized(std::optional<Plane>& plane, int32_t width, int32_t height) {
    if (!plane || plane->Width() != width || plane->Height() != height) {
        plane.reset();
        plane.emplace(width, height);
    }
    return *plane;
}

void CopyPackedChannel(const gdi::Picture& source, Rect from, int32_t channel, Plane& to) {
    for (int32_t y = 0; y < from.height; ++y) {
        const uint8_t* in = source.Row(from.y + y) + ptrdiff_t(from.x) * 3 + channel;
        uint8_t* out = to.Row(y);
        for (int32_t x = 0; x < from.width; ++x) out[x] = in[3 * x];
    }
}

// Whole pixels are read and shifted, which the compiler turns into vector
// code; picking single bytes out of them it does not.
void CopyBgrxChannel(const gdi::Picture& source, Rect from, int32_t channel, Plane& to) {
    const int32_t shift = 8 * channel;
    for (int32_t y = 0; y < from.height; ++y) {
        // The pixel is read as 0xAARRGGBB, so channel 0 is blue in the low byte, 1 is green and 2
        // is red, matching the byte order of the packed pictures.
        const auto* in = reinterpret_cast<const uint32_t*>(source.Row(from.y + y)) + from.x;
        uint8_t* out = to.Row(y);
        for (int32_t x = 0; x < from.width; ++x) out[x] = uint8_t(in[x] >> shift);
    }
}

void ChannelOf(const gdi::Picture& source, Rect from, int32_t channel, Plane& to) {
    if (BytesPerPixel(source) == 3) {
        CopyPackedChannel(source, from, channel, to);
    } else {
        CopyBgrxChannel(source, from, channel, to);
    }
}

int SwscaleFlags(ScaleFilter filter) {
    const int exact = SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP;
    switch (filter) {
        case ScaleFilter::Area:
            return SWS_AREA | exact;
        case ScaleFilter::Bicubic:
            return SWS_BICUBIC | exact;
        // Lanczos lands here. Nearest does not reach this function, since DrawScaled sends it to
        // DrawNearest.
        default:
            return SWS_LANCZOS | exact;
    }
}

// The filter's weights cost trigonometry to work out, so the context lives
// as long as the sizes stay.
SwsContext* ScalerFor(Scratch& scratch, const Plane& from, const Plane& to, ScaleFilter filter) {
    // The call returns the same context while sizes and flags match; otherwise it frees the old
    // one and makes another. The result must therefore be stored even when it is null, or the
    // destructor would free the old context a second time.
    scratch.scaler = sws_getCachedContext(scratch.scaler, from.Width(), from.Height(),
                                          AV_PIX_FMT_GRAY8, to.Width(), to.Height(),
                                          AV_PIX_FMT_GRAY8, SwscaleFlags(filter), nullptr,
                                          nullptr, nullptr);
    if (!scratch.scaler) throw std::bad_alloc();
    return scratch.scaler;
}

void ScalePlane(SwsContext* scaler, const Plane& source, const Plane& scaled) {
    const uint8_t* const in[] = {source.Data()};
    const int inStride[] = {source.Stride()};
    uint8_t* const out[] = {scaled.Data()};
    const int outStride[] = {scaled.Stride()};
    // The whole plane is passed as one slice starting at row 0, so the scaler carries nothing over
    // to the next channel.
    sws_scale(scaler, in, inStride, 0, source.Height(), out, outStride);
}

// The part of `to` inside the frame, and how far it starts into `to`.
struct Clipped {
    Rect inFrame;
    int32_t skipX = 0;
    int32_t skipY = 0;
};

// A target at x = -10, 100 wide, in a frame 80 wide gives a visible part from 0 to 80 with skipX
// 10. With no overlap everything is zero, and DrawScaled recognises that by the zero width.
Clipped ClipToFrame(Rect to, const gdi::Picture& frame) {
    const int32_t left = std::max(to.x, 0);
    const int32_t top = std::max(to.y, 0);
    const int32_t right = std::min(to.x + to.width, frame.width);
    const int32_t bottom = std::min(to.y + to.height, frame.height);
    if (right <= left || bottom <= top) return {};
    return {{left, top, right - left, bottom - top}, left - to.x, top - to.y};
}

// Source pixel (x, y) of `from` into the frame as display format.
uint32_t PixelAt(const gdi::Picture& source, int32_t x, int32_t y) {
    const uint8_t* pixel = source.Row(y) + ptrdiff_t(x) * BytesPerPixel(source);
    return 0xFF000000u | (uint32_t(pixel[2]) << 16) | (uint32_t(pixel[1]) << 8) | pixel[0];
}

// Doubling the coordinates expresses a pixel's centre, x + 0.5, in whole numbers. Two source
// pixels across four give 1*2/8, 3*2/8, 5*2/8 and 7*2/8, that is 0, 0, 1, 1. With equal sizes the
// formula gives back x itself, which is why this also serves as the plain copy. The centre is
// always below twice the target size, so the index stays inside the source rectangle, and 64 bits
// hold the product.
void DrawNearest(const gdi::Picture& source, Rect from, gdi::Picture& frame, Rect to,
                 const Clipped& clip) {
    // The column mapping is the same in every row, so it is worked out once.
    std::vector<int32_t> columns(size_t(clip.inFrame.width));
    for (int32_t x = 0; x < clip.inFrame.width; ++x) {
        const int64_t centre = 2 * int64_t(x + clip.skipX) + 1;
        columns[size_t(x)] = from.x + int32_t(centre * from.width / (2 * int64_t(to.width)));
    }
    for (int32_t y = 0; y < clip.inFrame.height; ++y) {
        const int64_t centre = 2 * int64_t(y + clip.skipY) + 1;
        const int32_t row = from.y + int32_t(centre * from.height / (2 * int64_t(to.height)));
        auto* out = reinterpret_cast<uint32_t*>(frame.Row(clip.inFrame.y + y)) + clip.inFrame.x;
        for (int32_t x = 0; x < clip.inFrame.width; ++x) {
            out[x] = PixelAt(source, columns[size_t(x)], row);
        }
    }
}

// Puts one channel of `from` into the frame's pixels, leaving the others.
void PutChannel(const Plane& from, const Clipped& clip, int32_t channel, gdi::Picture& frame) {
    const int32_t shift = 8 * channel;
    // For channel 1 the mask is 0xFFFF00FF. The top byte is never written here, so the frame must
    // already hold its opaque fill before filtered drawing starts.
    const uint32_t keep = ~(0xFFu << shift);
    for (int32_t y = 0; y < clip.inFrame.height; ++y) {
        const uint8_t* in = from.Row(clip.skipY + y) + clip.skipX;
        auto* out = reinterpret_cast<uint32_t*>(frame.Row(clip.inFrame.y + y)) + clip.inFrame.x;
        for (int32_t x = 0; x < clip.inFrame.width; ++x) {
            out[x] = (out[x] & keep) | (uint32_t(in[x]) << shift);
        }
    }
}

// The target is scaled at its full size and clipped only when written, so cutting at the frame's
// edge does not shift the filter's sampling. Running out of memory throws std::bad_alloc.
void DrawFiltered(const gdi::Picture& source, Rect from, gdi::Picture& frame, Rect to,
                  const Clipped& clip, ScaleFilter filter) {
    Scratch& scratch = ThreadScratch();
    Plane& unscaled = Sized(scratch.source, from.width, from.height);
    Plane& scaled = Sized(scratch.scaled, to.width, to.height);
    SwsContext* scaler = ScalerFor(scratch, unscaled, scaled, filter);
    // All three channels share both planes and one scaler, so each must reach the frame before the
    // next overwrites them.
    for (int32_t channel = 0; channel < 3; ++channel) {
        ChannelOf(source, from, channel, unscaled);
        ScalePlane(scaler, unscaled, scaled);
        PutChannel(scaled, clip, channel, frame);
    }
}

}  // namespace

void DrawScaled(const gdi::Picture& source, Rect from, gdi::Picture& frame, Rect to,
                ScaleFilter filter) {
    const Clipped clip = ClipToFrame(to, frame);
    if (clip.inFrame.width < 1 || from.width < 1 || from.height < 1) return;
    const bool sameSize = from.width == to.width && from.height == to.height;
    if (sameSize || filter == ScaleFilter::Nearest) {
        DrawNearest(source, from, frame, to, clip);  // same size: a plain copy
    } else {
        DrawFiltered(source, from, frame, to, clip, filter);
    }
}

}  // namespace sw::frames
