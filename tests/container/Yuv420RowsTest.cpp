#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

#include "platform/container/Yuv420Rows.h"

namespace sw::container {
namespace {

// libswscale's vector code writes whole blocks past a row's last pixel:
// room for them after the last row, as a frame buffer of libavutil has.
constexpr size_t kTail = 64;

// Three planes of a 4:2:0 frame, each row `pad` bytes longer than its
// pixels and a tail after the last row, padding and tail left at a value
// no conversion writes. Four entries each, as libswscale reads them.
struct Planes {
    Planes(int width, int height, int pad) {
        const int widths[3] = {width, width / 2, width / 2};
        const int heights[3] = {height, height / 2, height / 2};
        for (int i = 0; i < 3; ++i) {
            linesizes[i] = widths[i] + pad;
            rowBytes[i] = size_t(linesizes[i]) * size_t(heights[i]);
            bytes[i].assign(rowBytes[i] + kTail, 0xEE);
            data[i] = bytes[i].data();
        }
    }
    std::vector<uint8_t> bytes[3];
    size_t rowBytes[3];
    uint8_t* data[4] = {};
    int linesizes[4] = {};
};

// Bottom-up BGR rows, as the movie writers hold them, `stride` bytes apart.
// libswscale's vector code also reads whole blocks past the last row's end
// (the top row, last in memory): the tail keeps them inside the buffer.
std::vector<uint8_t> RandomRows(int stride, int height, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> rows(size_t(stride) * height + kTail);
    for (uint8_t& byte : rows) byte = uint8_t(random());
    return rows;
}

void WithLibswscale(const uint8_t* top, int stride, int width, int height, YuvMatrix matrix, Planes& out) {
    SwsContext* scaler = sws_getContext(width, height, AV_PIX_FMT_BGR24, width, height, AV_PIX_FMT_YUV420P,
                                        SWS_AREA | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    ASSERT_NE(scaler, nullptr);
    const int space = matrix == YuvMatrix::Bt709 ? SWS_CS_ITU709 : SWS_CS_ITU601;
    sws_setColorspaceDetails(scaler, sws_getCoefficients(SWS_CS_DEFAULT), 1, sws_getCoefficients(space), 0, 0,
                             1 << 16, 1 << 16);
    const uint8_t* source[4] = {top, nullptr, nullptr, nullptr};
    const int strides[4] = {-stride, 0, 0, 0};
    sws_scale(scaler, source, strides, 0, height, out.data, out.linesizes);
    sws_freeContext(scaler);
}

// The conversion gives libswscale's bytes exactly, for both matrices, for
// sizes from the smallest it takes to full HD and rows wider than the part
// converted at once, with padded rows on both sides (the planes' padding
// left alone) and random pictures (every rounding case of every channel
// turns up).
TEST(Yuv420Rows, GivesLibswscalesBytes) {
    const struct {
        int width, height;
        int rowPad;    // beyond the 4-byte alignment of the source rows
        int planePad;  // beyond the destination rows' pixels
    } sizes[] = {
        {2, 4, 0, 0}, {4, 4, 0, 3}, {66, 50, 0, 0}, {642, 362, 8, 32}, {640, 480, 0, 0},
        {1280, 720, 0, 0}, {1920, 1080, 4, 64}, {2050, 6, 0, 1}, {4098, 8, 0, 0},
    };
    uint32_t seed = 1;
    for (const auto& size : sizes) {
        for (const YuvMatrix matrix : {YuvMatrix::Bt601, YuvMatrix::Bt709}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                         (matrix == YuvMatrix::Bt709 ? " BT.709" : " BT.601"));
            ASSERT_TRUE(Yuv420RowsTake(size.width, size.height));
            const int stride = ((size.width * 3 + 3) & ~3) + size.rowPad;
            const std::vector<uint8_t> rows = RandomRows(stride, size.height, seed++);
            const uint8_t* top = rows.data() + size_t(size.height - 1) * stride;
            Planes expected(size.width, size.height, size.planePad), ours(size.width, size.height, size.planePad);
            WithLibswscale(top, stride, size.width, size.height, matrix, expected);
            BgrToYuv420(top, -ptrdiff_t(stride), size.width, size.height, matrix, ours.data, ours.linesizes);
            for (int plane = 0; plane < 3; ++plane) {
                const int width = plane == 0 ? size.width : size.width / 2;
                const int linesize = ours.linesizes[plane];
                size_t differing = 0, overwritten = 0, first = 0;
                for (size_t i = 0; i < ours.bytes[plane].size(); ++i) {
                    const uint8_t mine = ours.bytes[plane][i];
                    if (i >= ours.rowBytes[plane] || int(i % size_t(linesize)) >= width) {
                        overwritten += mine != 0xEE;  // libswscale may write there, we may not
                    } else if (mine != expected.bytes[plane][i] && differing++ == 0) {
                        first = i;
                    }
                }
                EXPECT_EQ(differing, 0u) << "plane " << plane << ", first at byte " << first << ": libswscale "
                                         << int(expected.bytes[plane][first]) << ", ours "
                                         << int(ours.bytes[plane][first]);
                EXPECT_EQ(overwritten, 0u) << "plane " << plane << "'s padding";
            }
        }
    }
}

// Odd sides and frames of two rows are left to libswscale, which handles
// them its own way (one chroma row of two is not a mean of two rows there).
TEST(Yuv420Rows, TakesEvenSidesFromFourRows) {
    const struct {
        int width, height;
        bool taken;
    } cases[] = {
        {2, 4, true}, {640, 480, true}, {641, 480, false}, {640, 481, false}, {64, 2, false}, {0, 4, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Yuv420RowsTake(c.width, c.height), c.taken) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace sw::container
