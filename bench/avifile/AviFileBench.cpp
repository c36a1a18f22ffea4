// Frame writing throughput of the AVI library, next to the floor set by plain
// writes of the same bytes to the same disk.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/avifile/AviFile.h"
#include "platform/vcm/FourCCs.h"
#include "platform/vcm/InputFormat.h"

namespace {

using namespace sw::avifile;

// The movie and the plain-write runs share this one path, so each run removes the file when it
// ends.
std::string BenchFile() {
    return (std::filesystem::temp_directory_path() / "stillweave-bench.avi").string();
}

// Packs the 40-byte header into the raw bytes that AVIStreamSetFormat takes. Fields not set here
// stay zero, which for biCompression means uncompressed, and the positive height means rows stored
// bottom up.
std::vector<uint8_t> Format(int32_t width, int32_t height) {
    sw::vcm::BITMAPINFOHEADER header{};
    header.biSize = 40;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    std::vector<uint8_t> format(40);
    std::memcpy(format.data(), &header, 40);
    return format;
}

// A frame with smooth areas and detail; n shifts it, so codecs that look at
// the previous frame see motion.
std::vector<uint8_t> Frame(int32_t width, int32_t height, int n = 0) {
    // Rows are placed by stride, not by width * 3, so bytes that pad a row stay zero.
    const size_t stride = sw::vcm::StrideOf(width, 24);
    std::vector<uint8_t> frame(stride * size_t(height));
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* pixel = frame.data() + size_t(y) * stride + size_t(x) * 3;
            // The cast wraps at 256: x = 255 with n = 1 gives 258, stored as 2.
            pixel[0] = uint8_t(x + n * 3);
            pixel[1] = uint8_t(y + x / 8);
            // Squares of 16 x 16 pixels alternate between 0 and 200. With n = 0 and y = 0, x = 15
            // gives 0 and x = 16 gives 200.
            pixel[2] = uint8_t(((x + n) / 16 + y / 16) % 2 * 200);
        }
    }
    return frame;
}

constexpr int kDistinctFrames = 8;

// One movie per run: every iteration writes one frame through a compressed
// stream with the named handler, as the writer does.
void WriteMovie(benchmark::State& state, const char (&handler)[5]) {
    const auto width = int32_t(state.range(0));
    const auto height = int32_t(state.range(1));
    std::vector<std::vector<uint8_t>> frames;
    for (int n = 0; n < kDistinctFrames; ++n) {
        // Frames are built ahead of the timed loop, so their cost stays out of the figures.
        frames.push_back(Frame(width, height, n));
    }
    const std::vector<uint8_t> format = Format(width, height);
    PAVIFILE file;
    AVIFileOpen(&file, BenchFile().c_str(), OF_WRITE | OF_CREATE, nullptr);
    AVISTREAMINFO info{};
    info.fccType = sw::vcm::MakeCode("vids");
    // Rate over scale is the frame rate: 2500000 / 100000 = 25 frames per second.
    info.dwScale = 100000;
    info.dwRate = 2500000;
    info.rcFrame = {0, 0, width, height};
    PAVISTREAM video;
    PAVISTREAM compressed;
    AVIFileCreateStream(file, &video, &info);
    AVICOMPRESSOPTIONS options{};
    options.fccHandler = sw::vcm::MakeCode(handler);
    AVIMakeCompressedStream(&compressed, video, &options, nullptr);
    // The format describes the uncompressed frames handed in, and has to be set before the first
    // write. After SkipWithError the timed loop runs no iteration, but the releases below still
    // happen.
    if (AVIStreamSetFormat(compressed, 0, format.data(), int32_t(format.size())) < 0) {
        state.SkipWithError("format refused");
    }
    int32_t sample = 0;
    for (auto _ : state) {
        // The sample number keeps rising while the pictures repeat: sample 9 writes frames[1].
        const std::vector<uint8_t>& frame = frames[size_t(sample % kDistinctFrames)];
        if (AVIStreamWrite(compressed, sample++, 1, frame.data(), int32_t(frame.size()), 0,
                           nullptr, nullptr) < 0) {
            // SkipWithError doesn't leave the loop by itself, so the break is needed.
            state.SkipWithError("write failed");
            break;
        }
    }
    // Released in the reverse order of creation, and after the loop, so closing work isn't timed.
    AVIStreamRelease(compressed);
    AVIStreamRelease(video);
    AVIFileRelease(file);
    std::filesystem::remove(BenchFile());
    // Counts the uncompressed bytes handed in, whatever the handler makes of them, so the
    // handlers' rates can be compared.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(frames[0].size()));
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Handler codes have exactly four characters, which the array parameter enforces; the trailing
// space is part of this one.
void BM_WriteUncompressed(benchmark::State& state) { WriteMovie(state, "DIB "); }
void BM_WriteMotionJpeg(benchmark::State& state) { WriteMovie(state, "MJPG"); }
void BM_WriteZmbv(benchmark::State& state) { WriteMovie(state, "ZMBV"); }
void BM_WriteH264(benchmark::State& state) { WriteMovie(state, "H264"); }

// The floor: the same bytes appended with write(2), no container at all.
void BM_PlainWriteFloor(benchmark::State& state) {
    const std::vector<uint8_t> frame = Frame(int32_t(state.range(0)), int32_t(state.range(1)));
    const int fd = ::open(BenchFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (auto _ : state) {
        // A short write counts as a failure too, since the byte total below assumes whole frames.
        if (::write(fd, frame.data(), frame.size()) != ssize_t(frame.size())) {
            state.SkipWithError("write failed");
            break;
        }
    }
    ::close(fd);
    std::filesystem::remove(BenchFile());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(frame.size()));
}

}  // namespace

// Wall-clock time is used because waiting for the disk takes no processor time.
BENCHMARK(BM_PlainWriteFloor)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteUncompressed)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteMotionJpeg)->Args({640, 480})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteZmbv)->Args({640, 480})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteH264)->Args({640, 480})->Unit(benchmark::kMillisecond)->UseRealTime();
