#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/vcm/Rle8Encoder.h"

namespace {

// A strict BI_RLE8 reader: fails on anything that leaves the picture or the
// data, or on a delta that lands on a row's end (libavcodec refuses those),
// so encoder slips show up as failures rather than odd pixels. Draws over
// what pixels holds, as a decoder keeps the previous picture.
bool DecodeRle8(const std::vector<uint8_t>& data, int32_t width, int32_t height, size_t stride,
                std::vector<uint8_t>& pixels) {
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
            if (at + 2 > data.size()) {
                return false;
            }
            x += data[at];
            y += data[at + 1];
            at += 2;
            if (x >= width || y >= height) {
                return false;
            }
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

bool ContainsDelta(const std::vector<uint8_t>& encoded) {
    for (size_t at = 0; at + 1 < encoded.size(); at += 2) {
        if (encoded[at] != 0) {
            continue;
        }
        const uint8_t code = encoded[at + 1];
        if (code == 2) {
            return true;
        }
        if (code > 2) {
            at += code + code % 2;  // absolute run
        }
    }
    return false;
}

// Encodes picture as a key frame, or as a delta over previous when given, and
// decodes it back over the previous picture.
void ExpectRoundTrip(const Picture& picture, const std::string& what,
                     const Picture* previous = nullptr) {
    std::vector<uint8_t> encoded;
    std::vector<uint8_t> decoded;
    if (previous == nullptr) {
        sw::vcm::EncodeRle8(picture.rows.data(), picture.width, picture.height, picture.Stride(),
                            encoded);
        decoded.assign(picture.rows.size(), 0xEE);
        EXPECT_FALSE(ContainsDelta(encoded)) << what;
    } else {
        sw::vcm::EncodeRle8Delta(picture.rows.data(), previous->rows.data(), picture.width,
                                 picture.height, picture.Stride(), encoded);
        decoded = previous->rows;
    }
    EXPECT_NE(encoded.size(), picture.rows.size()) << what << ": would pass as uncompressed";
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

// A compressed frame exactly as long as the uncompressed one is taken for an
// uncompressed frame by decoders, so the encoder never gives that length
// (ExpectRoundTrip checks it). Three equal pixels a row in 3 rows encode to
// 10 bytes before the end code, 12 with it: exactly 3 rows of 4 bytes unless
// the encoder pads.
TEST(Rle8Encoder, NeverExactlyAsLongAsTheUncompressedFrame) {
    for (int32_t height = 1; height <= 8; ++height) {
        ExpectRoundTrip(Make(3, height, [](int32_t, int32_t y) { return uint8_t(y); }),
                        "height " + std::to_string(height));
    }
}

TEST(Rle8Encoder, DeltaFramesCarryOnlyWhatChanged) {
    std::mt19937 random(11);
    const auto background = [](int32_t x, int32_t y) { return uint8_t((x / 5 + y) % 9); };
    const struct {
        const char* what;
        int32_t width;
        int32_t height;
        std::function<uint8_t(int32_t, int32_t)> at;
    } cases[] = {
        {"unchanged", 40, 30, background},
        {"one pixel", 40, 30,
         [&](int32_t x, int32_t y) { return x == 17 && y == 12 ? uint8_t(99) : background(x, y); }},
        {"last pixel of a row", 40, 30,
         [&](int32_t x, int32_t y) { return x == 39 && y == 3 ? uint8_t(99) : background(x, y); }},
        {"first pixel after a changed row end", 40, 30,
         [&](int32_t x, int32_t y) {
             return (x == 39 && y == 3) || (x == 0 && y == 4) ? uint8_t(99) : background(x, y);
         }},
        {"far apart", 600, 600,
         [&](int32_t x, int32_t y) {
             return (x == 2 && y == 1) || (x == 590 && y == 580) ? uint8_t(77) : background(x, y);
         }},
        {"moving box", 64, 48,
         [&](int32_t x, int32_t y) {
             return x >= 20 && x < 30 && y >= 10 && y < 18 ? uint8_t(250) : background(x, y);
         }},
        {"scattered", 33, 17,
         [&](int32_t x, int32_t y) { return random() % 5 == 0 ? uint8_t(random()) : background(x, y); }},
        {"all changed", 21, 9, [](int32_t x, int32_t y) { return uint8_t(100 + x + y); }},
    };
    const Picture still = Make(600, 600, background);
    for (const auto& c : cases) {
        const Picture before = Make(c.width, c.height, background);
        const Picture after = Make(c.width, c.height, c.at);
        ExpectRoundTrip(after, c.what, &before);
    }
    std::vector<uint8_t> encoded;
    sw::vcm::EncodeRle8Delta(still.rows.data(), still.rows.data(), 600, 600, still.Stride(),
                             encoded);
    EXPECT_EQ(encoded, (std::vector<uint8_t>{0, 1})) << "an unchanged frame is just its end";
}

}  // namespace
