// Loading, copying and palette-mapping full-HD frames.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace {

using namespace sw::gdi;

// Bmp24File relies on this width: its rows get no padding because 1920 * 3 divides by 4.
constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;

// A photo-like frame: smooth gradients with noise, so neighbouring pixels
// mostly differ.
std::vector<uint32_t> PhotoLikePixels() {
    // The fixed seed gives the same pixels on each call, so the benchmarks work on equal pictures.
    std::mt19937 random(5);
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x) {
            // Noise fills the low four bits of each channel and the gradients keep only the high
            // four, so the sum can't carry into the next channel: 0xF0 + 0x0F = 0xFF.
            const uint32_t noise = random() & 0x0F0F0F;
            // At x = 960 red is 127 (0x7F), cut to 0x70. Blue peaks at (1919 + 1079) / 12 = 249,
            // so it fits a byte before the mask.
            const uint32_t r = (x * 255 / kWidth) & 0xF0, g = (y * 255 / kHeight) & 0xF0, b = ((x + y) / 12) & 0xF0;
            pixels[size_t(y) * kWidth + x] = 0xFF000000u | (((r << 16) | (g << 8) | b) + noise);
        }
    return pixels;
}

// Builds a BMP file in memory: 14 bytes of file header, 40 of picture header, then the rows,
// 6220854 bytes in all.
std::vector<uint8_t> Bmp24File() {
    const std::vector<uint32_t> pixels = PhotoLikePixels();
    const size_t stride = size_t(kWidth) * 3;  // 1920 * 3 is a multiple of 4
    std::vector<uint8_t> file(54 + stride * kHeight);
    // Six 32-bit values from offset 2: file size, reserved, pixel offset, header size, width and
    // height. They end at byte 26, where planes and depth follow. The later header fields stay
    // zero, which means uncompressed.
    const uint32_t header[] = {uint32_t(file.size()), 0, 54, 40, uint32_t(kWidth), uint32_t(kHeight)};
    file[0] = 'B';
    file[1] = 'M';
    std::memcpy(&file[2], header, sizeof header);
    const uint16_t planesAndDepth[] = {1, 24};
    std::memcpy(&file[26], planesAndDepth, sizeof planesAndDepth);
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x) {
            // A positive height means the bottom row comes first, so file row 0 takes picture row
            // 1079.
            const uint32_t p = pixels[size_t(kHeight - 1 - y) * kWidth + x];
            // On a little-endian machine the low three bytes of 0xFFRRGGBB lie in memory as blue,
            // green, red, the order the file wants; the top byte is dropped.
            std::memcpy(&file[54 + size_t(y) * stride + size_t(x) * 3], &p, 3);
        }
    return file;
}

void LoadBmp24(benchmark::State& state) {
    const std::vector<uint8_t> file = Bmp24File();
    for (auto _ : state) {
        const HBITMAP bitmap = LoadBitmapFromMemory(file.data(), file.size());
        benchmark::DoNotOptimize(bitmap);
        // Deleting inside the loop keeps bitmaps from piling up, and its cost is part of the
        // figure.
        DeleteObject(bitmap);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(LoadBmp24)->Unit(benchmark::kMillisecond);

// The yardstick for LoadBmp24: copying the file's bytes once.
void CopyBmp24Bytes(benchmark::State& state) {
    const std::vector<uint8_t> file = Bmp24File();
    std::vector<uint8_t> copy(file.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), file.data(), file.size());
        // Makes the compiler treat the copy as read, so it can't drop the memcpy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(CopyBmp24Bytes)->Unit(benchmark::kMillisecond);

// The least any loader does: fresh memory for the 32-bit picture, filled
// with the file's bytes.
void CopyBmp24BytesIntoNewMemory(benchmark::State& state) {
    const std::vector<uint8_t> file = Bmp24File();
    for (auto _ : state) {
        // Plain new[] leaves the bytes unset, where make_unique would clear them first and add a
        // second pass. Allocation and release are both timed.
        std::unique_ptr<uint8_t[]> picture(new uint8_t[size_t(kWidth) * kHeight * 4]);
        std::memcpy(picture.get(), file.data(), file.size());
        benchmark::DoNotOptimize(picture.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(CopyBmp24BytesIntoNewMemory)->Unit(benchmark::kMillisecond);

// pixels must stay declared before dc, whose initialiser takes its address. The destructor deletes
// dc while the pixels still exist.
struct Frame {
    std::vector<uint32_t> pixels = PhotoLikePixels();
    HDC dc = CreateSurfaceDC(reinterpret_cast<uint8_t*>(pixels.data()), kWidth, kHeight, kWidth * 4);
    ~Frame() { DeleteDC(dc); }
};

void BitBltFrame(benchmark::State& state) {
    Frame source;
    // Allocated once outside the loop, so the blit is timed without the cost of new memory.
    std::vector<uint32_t> target(source.pixels.size());
    const HDC targetDC = CreateSurfaceDC(reinterpret_cast<uint8_t*>(target.data()), kWidth, kHeight, kWidth * 4);
    for (auto _ : state) BitBlt(targetDC, 0, 0, kWidth, kHeight, source.dc, 0, 0, SRCCOPY);
    DeleteDC(targetDC);
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BitBltFrame)->Unit(benchmark::kMillisecond);

// A websafe-like 256-entry table: the 6-level cube plus greys.
std::vector<RGBQUAD> CubeTable() {
    // Red varies fastest, then green, then blue: six levels each, 51 apart, fill entries 0 to 215.
    std::vector<RGBQUAD> table(256);
    size_t i = 0;
    for (int b = 0; b <= 255; b += 51)
        for (int g = 0; g <= 255; g += 51)
            for (int r = 0; r <= 255; r += 51) table[i++] = RGBQUAD{uint8_t(b), uint8_t(g), uint8_t(r), 0};
    // The remaining 40 entries are greys from 6 to 240.
    for (int k = 1; i < 256; ++k) table[i++] = RGBQUAD{uint8_t(6 * k), uint8_t(6 * k), uint8_t(6 * k), 0};
    return table;
}

// One frame into a new 8-bit section, as the movie writer does per frame.
void MapFrame(Frame& frame, const std::vector<RGBQUAD>& table) {
    BITMAPINFO info{};
    // Eight bits per pixel with a colour count of 0 means a full table of 256 entries, which the
    // copy below supplies.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, kHeight, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    std::copy(table.begin(), table.end(), info.bmiColors);
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(HDC{});
    const HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits);
    const HGDIOBJ previous = SelectObject(dc, dib);
    BitBlt(dc, 0, 0, kWidth, kHeight, frame.dc, 0, 0, SRCCOPY);
    // The section has to leave the DC before it can be deleted, so the earlier object goes back in
    // first.
    SelectObject(dc, previous);
    DeleteObject(dib);
    DeleteDC(dc);
}

// A table never seen before on every iteration: every answer is searched.
void MapFrameFirstTime(benchmark::State& state) {
    Frame frame;
    std::vector<RGBQUAD> table = CubeTable();
    uint8_t variant = 0;
    for (auto _ : state) {
        // Only the last entry's red changes, from 240 to 1, then 2 and so on, so the search work
        // stays nearly the same.
        table[255].rgbRed = ++variant;  // defeats the remembered answers
        MapFrame(frame, table);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(MapFrameFirstTime)->Unit(benchmark::kMillisecond);

void MapFrameLater(benchmark::State& state) {
    Frame frame;
    const std::vector<RGBQUAD> table = CubeTable();
    // An untimed first pass with the same table, so the loop measures repeats only.
    MapFrame(frame, table);
    for (auto _ : state) MapFrame(frame, table);
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(MapFrameLater)->Unit(benchmark::kMillisecond);

}  // namespace
