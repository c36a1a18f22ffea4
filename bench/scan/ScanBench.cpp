// The page-2 scan of a folder of 1,000 full-HD PNG pictures: each header
// read on the scan's own thread, then four pictures decoded for the preview.
// Goal: under a second.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <filesystem>
#include <thread>

#include "scan/DirectoryScan.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Pictures() {
    static const fs::path folder = [] {
        char pattern[] = "/tmp/sw-bench-scan-XXXXXX";
        const fs::path made = ::mkdtemp(pattern);
        QImage picture(1920, 1080, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y, x ^ y));
        }
        picture.save(QString::fromStdString((made / "0000.png").string()), "PNG");
        for (int i = 1; i < 1000; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "%04d.png", i);
            fs::copy_file(made / "0000.png", made / name);
        }
        return made;
    }();
    return folder;
}

void ScanThousandFullHdPngs(benchmark::State& state) {
    const std::string folder = Pictures().string();
    for (auto _ : state) {
        sw::scan::DirectoryScan scan(folder, QSize(146, 94), 4);
        while (!scan.Finished()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        benchmark::DoNotOptimize(scan.Take());
    }
}
BENCHMARK(ScanThousandFullHdPngs)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    fs::remove_all(Pictures());
    return 0;
}
