#include <algorithm>

#include "platform/gdi/BmpDecode.h"
#include "platform/gdi/Objects.h"

namespace sw::gdi::detail {
namespace {

// Walks RLE8/RLE4 codes, writing colours into a bottom-up picture. Pixels
// the codes skip (deltas, early ends of lines or of the bitmap) keep the
// colour of entry 0. Pixels past the right edge are dropped; codes past the
// top row or past the data end the picture.
class RunLengthWriter {
public:
    RunLengthWriter(const BmpLayout& layout, Picture& bitmap) : layout_(layout), bitmap_(bitmap) {
        for (size_t i = 0; i < 256; ++i)
            colours_[i] = PixelOf(i < layout.colours.size() ? layout.colours[i] : RGBQUAD{});
        const uint32_t background = colours_[0];
        for (int32_t y = 0; y < layout.height; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(bitmap.Row(y));
            std::fill(row, row + layout.width, background);
        }
    }

    void Decode(const uint8_t* in, size_t size) {
        const bool four = layout_.compression == BI_RLE4;
        size_t pos = 0;
        while (pos + 2 <= size && y_ < layout_.height) {
            const uint8_t count = in[pos], value = in[pos + 1];
            pos += 2;
            if (count > 0) {
                for (int i = 0; i < count; ++i) Put(four ? (i % 2 == 0 ? value >> 4 : value & 15) : value);
            } else if (value == 0) {  // end of line
                x_ = 0;
                ++y_;
            } else if (value == 1) {  // end of bitmap
                return;
            } else if (value == 2) {  // delta: right and up
                if (pos + 2 > size) return;
                x_ = std::min(x_ + in[pos], layout_.width);
                y_ += in[pos + 1];
                pos += 2;
            } else {  // absolute run of `value` pixels, padded to 16 bits
                const size_t bytes = four ? (size_t(value) + 1) / 2 : value;
                if (pos + bytes > size) return;
                for (int i = 0; i < value; ++i)
                    Put(four ? (i % 2 == 0 ? in[pos + i / 2] >> 4 : in[pos + i / 2] & 15) : in[pos + i]);
                pos += (bytes + 1) & ~size_t(1);
            }
        }
    }

private:
    void Put(uint32_t index) {
        if (x_ >= layout_.width) return;
        reinterpret_cast<uint32_t*>(bitmap_.Row(layout_.height - 1 - y_))[x_++] = colours_[index];
    }

    const BmpLayout& layout_;
    Picture& bitmap_;
    uint32_t colours_[256];
    int32_t x_ = 0;
    int32_t y_ = 0;
};

}  // namespace

void DecodeRunLength(const BmpLayout& layout, const uint8_t* data, Picture& out) {
    RunLengthWriter writer(layout, out);
    writer.Decode(data + layout.pixelOffset, layout.pixelBytes);
}

}  // namespace sw::gdi::detail
