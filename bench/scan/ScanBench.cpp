// The page-2 scan of a folder of 1,000 full-HD PNG pictures: each header
// read on the scan's own thread, then four pictures decoded for the preview.
// Goal: under a second.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <filesystem>
#include <thread>

#include "FullHdPngs.h"
#include "scan/DirectoryScan.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Pictures() {
    static const fs::path folder = sw::bench::MakeFullHdPngFolder(1000);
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
