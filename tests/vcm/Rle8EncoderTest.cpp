#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/vcm/Rle8Encoder.h"

namespace {

// A strict BI_RLE8 reader: fails on anything that leaves the picture or the
// data, so encoder slips show up as failures rather than odd pixels.
bool DecodeRle8(const std::vector<uint8_t>& data, int32_t width, int32_t height, size_t stride,
                std::vector<uint8_t>& pixels) {
    pixels.assign(stride * size_t(height), 0xEE);
    int32_t x = 0;
    int32_t y = 0;
    size_t at = 0;
    auto put = [&](uint8_t value) {
        if (x >= width || y >= height) {
            return false;
        }
        pixels[size_t(y) * stride + size_t(x++)] = value;
        return true;
    };
    while (at + 2 <= data.size()) {
        const uint8_t count = data[at];
        const uint8_t value = data[at + 1];
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i) {
                if (!put(value)) {
                    return false;
                }
            }
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return at == data.size();
        } else if (value == 2) {
            return false;  // no deltas in key frames
        } else {
            if (at + value + value % 2 > data.size()) {
                return false;
            }
            for (int i = 0; i < value; ++i) {
                if (!put(data[at + size_t(i)])) {
                    return false;
                }
            }
            at += value + value % 2;
        }
    }
    return false;  // no end of bitmap
}

struct Picture {
    int32_t width;
    int32_t height;
    std::vector<uint8_t> rows;  // padded to 4 bytes, padding 0
    size_t Stride() const { return (size_t(width) + 3) / 4 * 4; }
};

Picture Make(int32_t width, int32_t height, const std::function<uint8_t(int32_t, int32_t)>& at) {
    Picture picture{width, height, {}};
    picture.rows.assign(picture.Stride() * size_t(height), 0);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            picture.rows[size_t(y) * picture.Stride() + size_t(x)] = at(x, y);
        }
    }
    return picture;
}

void ExpectRoundTrip(const Picture& picture, const std::string& what) {
    std::vector<uint8_t> encoded;
    sw::vcm::EncodeRle8(picture.rows.data(), picture.width, picture.height, picture.Stride(),
                        encoded);
    EXPECT_NE(encoded.size(), picture.rows.size()) << what << ": would pass as uncompressed";
    std::vector<uint8_t> decoded;
    ASSERT_TRUE(DecodeRle8(encoded, picture.width, picture.height, picture.Stride(), decoded))
        << what;
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            const size_t i = size_t(y) * picture.Stride() + size_t(x);
            ASSERT_EQ(decoded[i], picture.rows[i]) << what << " at " << x << ',' << y;
        }
    }
}

TEST(Rle8Encoder, RoundTripsRunsLiteralsAndTheirBoundaries) {
    std::mt19937 random(7);
    const struct {
        const char* what;
        int32_t width;
        int32_t height;
        std::function<uint8_t(int32_t, int32_t)> at;
    } cases[] = {
        {"one pixel", 1, 1, [](int32_t, int32_t) { return uint8_t(9); }},
        {"flat", 600, 3, [](int32_t, int32_t) { return uint8_t(4); }},  // runs split at 255
        {"all different", 600, 2, [](int32_t x, int32_t y) { return uint8_t(x * 7 + y); }},
        {"pairs", 9, 3, [](int32_t x, int32_t) { return uint8_t(x / 2); }},
        {"odd literal then run", 8, 1,
         [](int32_t x, int32_t) { return uint8_t(x < 3 ? x : 50); }},
        {"short tails", 5, 4, [](int32_t x, int32_t y) { return uint8_t(x == 4 ? y : 1); }},
        {"noise", 77, 13, [&](int32_t, int32_t) { return uint8_t(random() % 3); }},
    };
    for (const auto& c : cases) {
        ExpectRoundTrip(Make(c.width, c.height, c.at), c.what);
    }
}

TEST(Rle8Encoder, NeverAsLongAsTheUncompressedFrame) {
    // Three equal pixels a row in 3 rows encode to 10 bytes before the end
    // code, 12 with it: exactly 3 rows of 4 bytes unless the encoder pads.
    for (int32_t height = 1; height <= 8; ++height) {
        ExpectRoundTrip(Make(3, height, [](int32_t, int32_t y) { return uint8_t(y); }),
                        "height " + std::to_string(height));
    }
}

}  // namespace
