// How long page 2's scan of a folder of 300 full-HD PNG pictures keeps the
// window's event loop from turning: from the moment the folder is taken
// (the page's own call, as leaving the folder box makes it) through the
// scan, the boxes after it and the preview, until the page is idle again.
// The goal is 50 ms. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/scanloop/bench_scanloop [count]

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "EventLoopGaps.h"
#include "FullHdPngs.h"
#include "app/ImageSourcePage.h"
#include "app/frmStillweave.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 300;
    const std::filesystem::path pictures = sw::bench::MakeFullHdPngFolder(count);
    QTemporaryDir folder;
    sw::frmStillweave form;
    form.show();
    form.txtAVIFile->SetText(folder.filePath("out.avi").toStdString());
    form.ShowPage(+1);
    form.ShowPage(+1);
    form.txtDirectory->SetText(pictures.string());

    sw::bench::EventLoopGaps gaps;
    // The same measure with nothing to do: what the machine's load alone costs.
    sw::bench::TurnFor(3000);
    std::printf("longest gap idle:       %lld ms\n", static_cast<long long>(gaps.LongestMs()));
    const int rounds = 5;
    qint64 worst = 0;
    for (int round = 0; round < rounds; ++round) {
        sw::bench::TurnFor(200);
        gaps.Reset();
        QElapsedTimer clock;
        clock.start();
        form.Page2().LoadDirectory();
        const qint64 scanned = clock.elapsed();
        sw::bench::TurnFor(300);  // whatever the page left for later turns
        std::printf("%d pictures read in %4lld ms; longest event-loop gap %3lld ms, the window's "
                    "thread's own work between two turns at most %.1f ms\n",
                    count, static_cast<long long>(scanned), static_cast<long long>(gaps.LongestMs()),
                    gaps.LongestBusyMs());
        worst = std::max(worst, gaps.LongestMs());
    }
    gaps.Stop();
    std::printf("longest event-loop gap over %d rounds: %lld ms (goal 50 ms)\n", rounds,
                static_cast<long long>(worst));
    std::filesystem::remove_all(pictures);
    return worst <= 50 ? 0 : 1;
}
