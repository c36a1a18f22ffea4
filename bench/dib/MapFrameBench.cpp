// Mapping one 1920x1080 frame onto the websafe palette the way the movie
// writer does it for every 8-bit frame: a new section, the palette, one blit.
// The first frame meets a colour table the drawing layer has not seen; later
// frames reuse what it remembered for that table.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "dib/cDIBSection256.h"
#include "palette/cPalette.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;

enum class Content { Photo, Noise };

// A BGRX frame with a DC over it. Photo: smooth gradients with a little
// grain, like a still from a camera; Noise: every pixel an unrelated colour,
// the worst case for remembering answers.
class Frame {
public:
    explicit Frame(Content content) : pixels_(static_cast<size_t>(kWidth) * kHeight) {
        std::mt19937 random(1);
        for (int32_t y = 0; y < kHeight; ++y) {
            for (int32_t x = 0; x < kWidth; ++x) {
                uint32_t rgb;
                if (content == Content::Noise) {
                    rgb = random() & 0xFFFFFF;
                } else {
                    const auto grain = [&] { return static_cast<int>(random() % 9) - 4; };
                    const auto channel = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
                    rgb = channel(x * 255 / kWidth + grain()) << 16 |
                          channel(y * 255 / kHeight + grain()) << 8 |
                          channel((x + y) * 255 / (kWidth + kHeight) + grain());
                }
                pixels_[static_cast<size_t>(y) * kWidth + x] = 0xFF000000u | rgb;
            }
        }
        dc_ = sw::gdi::CreateSurfaceDC(reinterpret_cast<uint8_t*>(pixels_.data()), kWidth, kHeight, 4 * kWidth);
    }
    ~Frame() { sw::gdi::DeleteDC(dc_); }
    sw::gdi::HDC dc() const { return dc_; }

private:
    std::vector<uint32_t> pixels_;
    sw::gdi::HDC dc_;
};

void MapOneFrame(const Frame& frame, const sw::cPalette& palette) {
    sw::cDIBSection256 dib;
    dib.Create(kWidth, kHeight);
    dib.SetPalette(palette);
    dib.LoadPictureBlt(frame.dc());
    benchmark::DoNotOptimize(dib.DIBSectionBitsPtr()[0]);
}

// Blits through enough other colour tables that the drawing layer forgets
// what it remembered for the websafe one.
void ForgetRememberedAnswers() {
    uint32_t pixel = 0xFF336699u;
    const sw::gdi::HDC source = sw::gdi::CreateSurfaceDC(reinterpret_cast<uint8_t*>(&pixel), 1, 1, 4);
    for (uint8_t k = 1; k <= 8; ++k) {
        sw::cPalette other;
        other.Add(k, k, k);
        sw::cDIBSection256 dib;
        dib.Create(1, 1);
        dib.SetPalette(other);
        dib.LoadPictureBlt(source);
    }
    sw::gdi::DeleteDC(source);
}

void FirstFrame(benchmark::State& state, Content content) {
    const Frame frame(content);
    sw::cPalette websafe;
    websafe.CreateWebSafe();
    for (auto _ : state) {
        state.PauseTiming();
        ForgetRememberedAnswers();
        state.ResumeTiming();
        MapOneFrame(frame, websafe);
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void LaterFrame(benchmark::State& state, Content content) {
    const Frame frame(content);
    sw::cPalette websafe;
    websafe.CreateWebSafe();
    MapOneFrame(frame, websafe);
    for (auto _ : state) MapOneFrame(frame, websafe);
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

BENCHMARK_CAPTURE(FirstFrame, Photo, Content::Photo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LaterFrame, Photo, Content::Photo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstFrame, Noise, Content::Noise)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LaterFrame, Noise, Content::Noise)->Unit(benchmark::kMillisecond);

}  // namespace
