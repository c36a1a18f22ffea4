#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "ContainerProbe.h"
#include "Picture.h"
#include "TempFolder.h"
#include "platform/container/ContainerFile.h"
#include "platform/container/LzwCodes.h"

namespace sw::container {
namespace {

using testing::Picture;

// 8-bit frames, the top row first.
struct Frames {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> palette = std::vector<uint32_t>(256);  // 0x00RRGGBB
    std::vector<std::vector<uint8_t>> indices;
};

// Entries far apart from each other (no two within 16 levels), so no
// change is small enough to be kept.
std::vector<uint32_t> SpreadPalette() {
    std::vector<uint32_t> palette(256);
    for (uint32_t i = 0; i < 256; ++i) {
        palette[i] = ((i & 7) * 36) << 16 | ((i >> 3 & 7) * 36) << 8 | (i >> 6) * 85;
    }
    return palette;
}

std::vector<uint8_t> Noise(size_t count, uint32_t seed, int colours) {
    std::mt19937 random(seed);
    std::vector<uint8_t> pixels(count);
    for (uint8_t& pixel : pixels) pixel = uint8_t(random() % uint32_t(colours));
    return pixels;
}

// Writes the frames into a GIF through the container writer and decodes it with ffmpeg.
std::vector<Picture> WriteAndDecode(const Frames& frames, const std::string& name) {
    const std::string folder = testing::MakeTempDirectory("gif-images");
    const std::string path = folder + "/" + name + ".gif";
    ContainerSettings settings;
    settings.format = Format::Gif;
    settings.codec = "gif";
    settings.width = frames.width;
    settings.height = frames.height;
    ContainerFile file;
    file.Open(path, settings);
    for (const std::vector<uint8_t>& frame : frames.indices) {
        if (frame.empty()) {
            file.RepeatFrame();
            continue;
        }
        // The writer takes bottom-up rows: start at the last row, step back.
        std::vector<uint8_t> bottomUp(frame.size());
        for (int y = 0; y < frames.height; ++y) {
            std::copy_n(frame.begin() + ptrdiff_t(y) * frames.width, frames.width,
                        bottomUp.begin() + ptrdiff_t(frames.height - 1 - y) * frames.width);
        }
        file.WriteFrame(bottomUp.data(), frames.width, frames.palette.data());
    }
    file.Close();
    std::vector<Picture> decoded = testing::DecodeAccurately(path, frames.width, frames.height);
    std::filesystem::remove_all(folder);
    return decoded;
}

// The largest RGB distance, squared, between what a frame shows and its indices' colours.
int LargestSquaredError(const Picture& shown, const std::vector<uint8_t>& indices,
                        const std::vector<uint32_t>& palette) {
    int largest = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const uint32_t colour = palette[indices[size_t(y) * size_t(shown.width) + size_t(x)]];
            const uint8_t* bgr = shown.At(x, y);
            const int db = bgr[0] - int(colour & 0xFF);
            const int dg = bgr[1] - int(colour >> 8 & 0xFF);
            const int dr = bgr[2] - int(colour >> 16 & 0xFF);
            largest = std::max(largest, db * db + dg * dg + dr * dr);
        }
    }
    return largest;
}

struct FramesCase {
    const char* name;
    Frames frames;
};

// Frames whose changes touch the writer's every path: the changed rectangle
// and transparency, a frame with nothing changed, a repeat, a change that
// takes every index (no transparent one left), a one-pixel movie, and
// frames large enough to be compressed in two halves with many fresh
// dictionaries.
std::vector<FramesCase> FrameCases() {
    std::vector<FramesCase> cases;
    const std::vector<uint32_t> spread = SpreadPalette();
    {
        Frames f{37, 23, spread, {}};
        std::vector<uint8_t> frame = Noise(37 * 23, 1, 200);
        f.indices.push_back(frame);
        for (int y = 5; y < 9; ++y) frame[size_t(y) * 37 + 11] = uint8_t(200 + y);  // a thin change
        f.indices.push_back(frame);
        f.indices.push_back(frame);  // the same again: nothing changed
        f.indices.push_back({});     // a repeat
        frame[0] = 250;              // the corners: the rectangle spans the frame
        frame.back() = 251;
        f.indices.push_back(frame);
        cases.push_back({"small changes", f});
    }
    {
        Frames f{64, 8, spread, {}};
        std::vector<uint8_t> frame(64 * 8, 3);
        for (size_t i = 0; i < 256; ++i) frame[i] = uint8_t(i + 1);
        f.indices.push_back(frame);
        for (size_t i = 0; i < 256; ++i) frame[i] = uint8_t(i);  // every index, each pixel changed
        f.indices.push_back(frame);
        for (size_t i = 0; i < 256; i += 2) frame[i] = 3;  // back where it was, in places
        f.indices.push_back(frame);
        cases.push_back({"every index", f});
    }
    cases.push_back({"one pixel", Frames{1, 1, spread, {{7}, {9}, {9}, {}}}});
    {
        Frames f{401, 333, spread, {}};
        f.indices.push_back(Noise(401 * 333, 2, 256));
        f.indices.push_back(Noise(401 * 333, 3, 5));  // long strings
        std::vector<uint8_t> frame = f.indices.back();
        for (size_t i = 20000; i < 120000; ++i) frame[i] = uint8_t(i % 7 + 100);
        f.indices.push_back(frame);
        cases.push_back({"large frames", f});
    }
    return cases;
}

TEST(GifImagesTest, FarApartColoursDecodeToTheIndicesGiven) {
    for (const FramesCase& c : FrameCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<Picture> decoded = WriteAndDecode(c.frames, "exact");
        ASSERT_EQ(decoded.size(), c.frames.indices.size());
        const std::vector<uint8_t>* last = nullptr;
        for (size_t i = 0; i < decoded.size(); ++i) {
            SCOPED_TRACE(i);
            if (!c.frames.indices[i].empty()) last = &c.frames.indices[i];
            EXPECT_EQ(LargestSquaredError(decoded[i], *last, c.frames.palette), 0);
        }
    }
}

// A pixel whose new colour is within 7 levels of the one it shows keeps
// showing that one; a change further away is shown.
TEST(GifImagesTest, NearColoursKeepTheColourShownWithinTheBound) {
    Frames f{16, 4, SpreadPalette(), {}};
    f.palette[1] = 0x808080;
    f.palette[2] = 0x848484;  // 4 levels a primary: 6.9 away
    f.palette[3] = 0x888888;  // 13.9 away from the first: shown
    f.palette[4] = 0x878080;  // exactly 7 away from the first: kept too
    std::vector<uint8_t> frame(16 * 4, 1);
    f.indices.push_back(frame);
    for (int x = 0; x < 4; ++x) frame[size_t(x)] = 2;
    for (int x = 4; x < 8; ++x) frame[size_t(x)] = 3;
    for (int x = 8; x < 12; ++x) frame[size_t(x)] = 4;
    f.indices.push_back(frame);
    f.indices.push_back({});  // held, so ffmpeg finds the movie's rate
    f.indices.push_back({});
    const std::vector<Picture> decoded = WriteAndDecode(f, "near");
    ASSERT_EQ(decoded.size(), 4u);
    const struct {
        int x;
        uint8_t grey;  // blue, shown in the second frame
    } kShown[] = {{0, 0x80}, {3, 0x80}, {4, 0x88}, {7, 0x88}, {8, 0x80}, {12, 0x80}};
    for (const auto& shown : kShown) {
        EXPECT_EQ(decoded[1].At(shown.x, 0)[0], shown.grey) << "x " << shown.x;
    }
    EXPECT_LE(LargestSquaredError(decoded[1], frame, f.palette), 7 * 7);
}

// Runs of bits joined at every offset within a byte read back as the bits
// one after the other.
TEST(GifImagesTest, BitRunsJoinAtAnyBitOffset) {
    const auto bitsOf = [](const BitRun& run) {
        std::string bits;
        for (size_t i = 0; i < run.bits; ++i) bits += char('0' + (run.bytes[i / 8] >> (i % 8) & 1));
        return bits;
    };
    for (size_t firstBits : {0u, 1u, 7u, 8u, 9u, 13u, 24u}) {
        for (size_t secondBits : {1u, 5u, 8u, 17u}) {
            BitRun first{Noise((firstBits + 7) / 8, uint32_t(firstBits), 256), firstBits};
            BitRun second{Noise((secondBits + 7) / 8, uint32_t(secondBits + 99), 256), secondBits};
            if (firstBits % 8) first.bytes.back() &= uint8_t((1u << (firstBits % 8)) - 1);
            if (secondBits % 8) second.bytes.back() &= uint8_t((1u << (secondBits % 8)) - 1);
            const std::string want = bitsOf(first) + bitsOf(second);
            first.Append(second);
            EXPECT_EQ(bitsOf(first), want) << firstBits << " + " << secondBits;
            EXPECT_EQ(first.bytes.size(), (firstBits + secondBits + 7) / 8);
        }
    }
}

}  // namespace
}  // namespace sw::container
