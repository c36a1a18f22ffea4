/*
 * Makes the test movies and the pictures to compare them with. MakeFrame and FrameFormat produce
 * what goes into the AVI library, and ToTopDownBgr turns the same frame into what a decoder should
 * return, so all three must agree on stride, row order and palette. WriteMovie sends frames
 * through a compressed stream, while WriteFilledMovie writes straight to the plain one; both keep
 * each call's status in a MovieResult.
 */
#include "Movies.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/avifile/AviFile.h"
#include "platform/vcm/FourCCs.h"

namespace sw::testing {

using namespace sw::avifile;

const std::array<vcm::RGBQUAD, 256>& TestPalette() {
    static const std::array<vcm::RGBQUAD, 256> palette = [] {
        std::array<vcm::RGBQUAD, 256> entries{};
        for (int i = 0; i < 256; ++i) {
            // Blue alone equals the index, which keeps the entries distinct; red wraps modulo 256,
            // so entry 40 is blue 40, green 215, red 24.
            entries[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 7), 0};
        }
        return entries;
    }();
    return palette;
}

std::vector<uint8_t> MakeFrame(uint16_t bits, int32_t width, int32_t height, int n) {
    // Rows are rounded up to whole 32-bit words: 61 pixels at 8 bits are 488 bits, hence 16 words
    // or 64 bytes.
    const size_t stride = (size_t(width) * bits + 31) / 32 * 4;
    std::vector<uint8_t> frame(stride * size_t(height), 0);
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = frame.data() + stride * size_t(y);
        for (int32_t x = 0; x < width; ++x) {
            // Picks 4x4 blocks along diagonals, one in seven, and shifts them with n so that
            // successive frames differ.
            const bool detail = (x / 4 + y / 4 + n) % 7 == 0;
            // The background stays in 0 to 179 and the detail in 200 to 202, so the two never
            // share an index; x / 3 gives runs of three equal pixels.
            if (bits == 8) {
                // Runs of equal indices as well as changing ones.
                row[x] = uint8_t(detail ? 200 + x % 3 : (x / 3 + y + n * 5) % 180);
            } else {
                // The sine term stays between 7.5 and 247.5, so the rounded value fits a byte.
                row[3 * x + 0] = uint8_t(std::lround(127.5 + 120 * std::sin((x + 2 * n) * 0.11)));
                // Ramps from 0 in the first stored row to 255 in the last; the max avoids dividing
                // by zero when the picture is one row high.
                row[3 * x + 1] = uint8_t((y * 255) / std::max(1, height - 1));
                row[3 * x + 2] = uint8_t(detail ? 230 : (x * 3 + y + n * 8) % 200);
            }
        }
    }
    return frame;
}

std::vector<uint8_t> ToTopDownBgr(const std::vector<uint8_t>& frame, uint16_t bits,
                                  int32_t width, int32_t height) {
    const size_t stride = (size_t(width) * bits + 31) / 32 * 4;
    std::vector<uint8_t> bgr;
    bgr.reserve(size_t(width) * height * 3);
    // The stored rows run bottom-up, so reading from the last one puts the top of the picture
    // first. Copying width pixels a row leaves the padding out.
    for (int32_t y = height - 1; y >= 0; --y) {
        const uint8_t* row = frame.data() + stride * size_t(y);
        for (int32_t x = 0; x < width; ++x) {
            if (bits == 8) {
                const vcm::RGBQUAD& colour = TestPalette()[row[x]];
                bgr.insert(bgr.end(), {colour.rgbBlue, colour.rgbGreen, colour.rgbRed});
            } else {
                bgr.insert(bgr.end(), row + 3 * x, row + 3 * x + 3);
            }
        }
    }
    return bgr;
}

std::vector<uint8_t> FrameFormat(uint16_t bits, int32_t width, int32_t height) {
    vcm::BITMAPINFOHEADER header{};
    header.biSize = 40;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bits;
    header.biSizeImage = uint32_t((size_t(width) * bits + 31) / 32 * 4 * size_t(height));
    std::vector<uint8_t> format(bits == 8 ? 1064 : 40, 0);
    std::memcpy(format.data(), &header, sizeof header);
    if (bits == 8) {
        std::memcpy(format.data() + 40, TestPalette().data(), 1024);
    }
    return format;
}

namespace {

AVISTREAMINFO VideoInfo(const MovieRecipe& recipe) {
    AVISTREAMINFO info{};
    // The struct starts zeroed, and a longer name is cut to the size of the field.
    std::memcpy(info.szName, recipe.name.data(), std::min(recipe.name.size(), sizeof info.szName));
    info.fccType = vcm::MakeCode("vids");
    info.fccHandler = recipe.handler;
    info.dwScale = 100000;
    // Rate over scale is frames per second: 40 ms gives 2,500,000 / 100,000, which is 25.
    info.dwRate = uint32_t(std::lrint(1e8 / recipe.durationMs));
    info.rcFrame = {0, 0, recipe.width, recipe.height};
    return info;
}

}  // namespace

// No compressor is involved, so makeCompressed keeps its initial 0 and does not affect Ok().
MovieResult WriteFilledMovie(const std::string& path, int32_t width, int32_t height, int frames) {
    MovieRecipe recipe;
    recipe.path = path;
    recipe.width = width;
    recipe.height = height;
    MovieResult result;
    PAVIFILE file;
    result.open = AVIFileOpen(&file, path.c_str(), OF_WRITE | OF_CREATE, nullptr);
    if (result.open < 0) {
        return result;
    }
    const AVISTREAMINFO info = VideoInfo(recipe);
    PAVISTREAM video;
    result.createStream = AVIFileCreateStream(file, &video, &info);
    const std::vector<uint8_t> format = FrameFormat(24, width, height);
    result.setFormat = AVIStreamSetFormat(video, 0, format.data(), int32_t(format.size()));
    std::vector<uint8_t> frame(size_t(width * 3 + 3) / 4 * 4 * size_t(height));
    for (int n = 0; n < frames && result.setFormat >= 0 && result.write >= 0; ++n) {
        // The remainder keeps the fill value within a byte; frame 250 holds 250 and frame 251
        // starts again at 0. ExpectFullHdMovieRoundTrip expects the same formula.
        std::memset(frame.data(), n % 251, frame.size());
        result.write = AVIStreamWrite(video, n, 1, frame.data(), int32_t(frame.size()),
                                      AVIIF_KEYFRAME, nullptr, nullptr);
    }
    AVIStreamRelease(video);
    result.release = AVIFileRelease(file);
    return result;
}

MovieResult WriteMovie(const MovieRecipe& recipe) {
    MovieResult result;
    PAVIFILE file;
    result.open = AVIFileOpen(&file, recipe.path.c_str(), OF_WRITE | OF_CREATE, nullptr);
    if (result.open < 0) {
        return result;
    }
    const AVISTREAMINFO info = VideoInfo(recipe);
    PAVISTREAM video;
    PAVISTREAM compressed;
    result.createStream = AVIFileCreateStream(file, &video, &info);
    if (result.createStream >= 0) {
        AVICOMPRESSOPTIONS options{};
        options.fccType = info.fccType;
        options.fccHandler = recipe.handler;
        options.dwQuality = recipe.quality;
        // The interval counts only together with its flag, so both are set or neither.
        if (recipe.keyFrameEvery != 0) {
            options.dwFlags = AVICOMPRESSF_KEYFRAMES;
            options.dwKeyFrameEvery = recipe.keyFrameEvery;
        }
        result.makeCompressed = AVIMakeCompressedStream(&compressed, video, &options, nullptr);
    }
    if (result.createStream >= 0 && result.makeCompressed >= 0) {
        const std::vector<uint8_t> format = FrameFormat(recipe.bits, recipe.width, recipe.height);
        // The format goes to the compressed stream, so this is where a compressor can refuse a
        // depth or size. A negative status skips the frame loop, but the releases below still run.
        result.setFormat = AVIStreamSetFormat(compressed, 0, format.data(), int32_t(format.size()));
        for (int n = 0; n < recipe.frames && result.setFormat >= 0 && result.write >= 0; ++n) {
            const std::vector<uint8_t> frame = recipe.frameMaker
                                                   ? recipe.frameMaker(n)
                                                   : MakeFrame(recipe.bits, recipe.width, recipe.height, n);
            result.write = AVIStreamWrite(compressed, n, 1, frame.data(), int32_t(frame.size()), 0,
                                          nullptr, nullptr);
        }
        // Released in reverse order of creation, compressed stream, plain stream, file, and each
        // stream only if its creation succeeded.
        AVIStreamRelease(compressed);
    }
    if (result.createStream >= 0) {
        AVIStreamRelease(video);
    }
    result.release = AVIFileRelease(file);
    return result;
}

}  // namespace sw::testing
