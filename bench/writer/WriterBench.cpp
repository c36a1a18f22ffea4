// Whole movies through cStillweave, frame by frame as the wizard writes them:
// frames per second and memory, next to the floor set by plain writes of the
// same number of bytes to the same disk.
//
// Memory: the peak resident size is reset before each movie (clear_refs), so
// peak_MB is that movie's own peak, and writer_peak_MB what the writer added
// to the resident size before the movie (which holds the benchmark's eight
// source frames); rss_growth_MB is the resident size after the last frame
// minus the size after the first tenth of the frames, which stays near zero
// when nothing is kept per frame.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "avi/FourCC.h"
#include "avi/FrameFormat.h"
#include "avi/cStillweave.h"
#include "gdi/cBmp.h"
#include "gdi/cMemDC.h"
#include "palette/cPalette.h"
#include "platform/gdi/Gdi.h"
#include "platform/runtime/Error.h"

namespace {

using namespace sw;

constexpr int kDistinctFrames = 8;

std::string BenchFile() {
    return (std::filesystem::temp_directory_path() / "stillweave-writer-bench.avi").string();
}

// A value from a /proc/self/status line, in kB.
long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
    }
    return 0;
}

// Hands memory freed by earlier movies back to the system first, so the peak
// is this movie's and not what the allocator kept from the one before.
void ResetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A frame with smooth areas, edges and detail; n moves it, so compressors
// that look at the previous frame see motion.
std::shared_ptr<cBmp> MakeFrame(int32_t width, int32_t height, int n) {
    std::vector<uint8_t> bgrx(size_t(width) * height * 4);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* pixel = &bgrx[(size_t(y) * width + x) * 4];
            pixel[0] = uint8_t(x + n * 3);
            pixel[1] = uint8_t(y + x / 8);
            pixel[2] = uint8_t(((x + n) / 16 + y / 16) % 2 * 200);
            pixel[3] = 0xFF;
        }
    }
    auto frame = std::make_shared<cBmp>();
    frame->Create(width, height);
    const gdi::HDC surface = gdi::CreateSurfaceDC(bgrx.data(), width, height, width * 4);
    cMemDC dc;
    dc.Create();
    dc.SelectObject(frame);
    gdi::BitBlt(dc.hdc(), 0, 0, width, height, surface, 0, 0, gdi::SRCCOPY);
    dc.UnselectObject();
    gdi::DeleteDC(surface);
    return frame;
}

// One iteration writes a whole movie of range(2) frames of range(0) x
// range(1) pixels at the depth and with the compressor given.
void WriteMovie(benchmark::State& state, int32_t bitsPerPixel, const char* handler) {
    const auto width = int32_t(state.range(0));
    const auto height = int32_t(state.range(1));
    const auto frameCount = int32_t(state.range(2));
    std::vector<std::shared_ptr<cBmp>> frames;
    for (int n = 0; n < kDistinctFrames; ++n) frames.push_back(MakeFrame(width, height, n));
    auto palette = std::make_shared<cPalette>();
    palette->CreateWebSafe();

    cStillweave writer;
    writer.SetFilename(BenchFile());
    writer.SetName("bench");
    writer.SetFrameDuration(40);
    writer.SetbitsPerPixel(bitsPerPixel);
    writer.SetVideoHandlerFourCC(avi::FourCCFromString(handler));
    writer.SetPalette(palette);

    long peakKb = 0;
    long writerPeakKb = 0;
    long growthKb = 0;
    for (auto _ : state) {
        ResetPeakMemory();
        const long beforeKb = StatusKb("VmRSS");
        long settledKb = 0;
        try {
            writer.StreamCreate(*frames[0]);
            for (int32_t n = 1; n < frameCount; ++n) {
                writer.StreamAdd(*frames[size_t(n % kDistinctFrames)]);
                if (n == frameCount / 10) settledKb = StatusKb("VmRSS");
            }
            writer.StreamClose();
        } catch (const Error& error) {
            state.SkipWithError(error.Description().c_str());
            break;
        }
        peakKb = std::max(peakKb, StatusKb("VmHWM"));
        writerPeakKb = std::max(writerPeakKb, StatusKb("VmHWM") - beforeKb);
        growthKb = std::max(growthKb, StatusKb("VmRSS") - settledKb);
    }
    state.counters["fps"] =
        benchmark::Counter(double(frameCount), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = double(peakKb) / 1024.0;
    state.counters["writer_peak_MB"] = double(writerPeakKb) / 1024.0;
    state.counters["rss_growth_MB"] = double(growthKb) / 1024.0;
    state.counters["file_MB"] = double(std::filesystem::file_size(BenchFile())) / (1 << 20);
    std::filesystem::remove(BenchFile());
}

// The floor: the frames' bytes written with plain writes, then synced as the
// library does not, so the figure is the disk's and the kernel's alone.
void WriteRawBytes(benchmark::State& state) {
    const int64_t frameBytes =
        avi::FrameBytes(int32_t(state.range(0)), int32_t(state.range(1)), int32_t(state.range(3)));
    const auto frameCount = int32_t(state.range(2));
    const std::vector<uint8_t> frame(size_t(frameBytes), 0x5A);
    for (auto _ : state) {
        const int fd = ::open(BenchFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (int32_t n = 0; n < frameCount; ++n) {
            if (::write(fd, frame.data(), frame.size()) != ssize_t(frame.size())) {
                state.SkipWithError("write failed");
            }
        }
        ::close(fd);
    }
    state.counters["fps"] =
        benchmark::Counter(double(frameCount), benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove(BenchFile());
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({640, 480, 300})->Args({1920, 1080, 60});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
}

// Five times the frames of the first size, once: peak and growth should
// match the short movie's if nothing is kept per frame.
void LongMovie(benchmark::internal::Benchmark* b) {
    b->Args({640, 480, 1500})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}

void RawSizes(benchmark::internal::Benchmark* b) {
    b->Args({640, 480, 300, 24})->Args({1920, 1080, 60, 24});
    b->Args({640, 480, 300, 8})->Args({1920, 1080, 60, 8});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
}

BENCHMARK_CAPTURE(WriteMovie, Uncompressed24, 24, "DIB ")->Apply(Sizes);
BENCHMARK_CAPTURE(WriteMovie, WebSafeUncompressed8, 8, "DIB ")->Apply(Sizes);
BENCHMARK_CAPTURE(WriteMovie, WebSafeRle8, 8, "MRLE")->Apply(Sizes);
BENCHMARK_CAPTURE(WriteMovie, MotionJpeg24, 24, "MJPG")->Apply(Sizes);
BENCHMARK_CAPTURE(WriteMovie, Uncompressed24, 24, "DIB ")->Apply(LongMovie);
BENCHMARK_CAPTURE(WriteMovie, WebSafeUncompressed8, 8, "DIB ")->Apply(LongMovie);
BENCHMARK_CAPTURE(WriteMovie, WebSafeRle8, 8, "MRLE")->Apply(LongMovie);
BENCHMARK_CAPTURE(WriteMovie, MotionJpeg24, 24, "MJPG")->Apply(LongMovie);
BENCHMARK(WriteRawBytes)->Apply(RawSizes);

}  // namespace
