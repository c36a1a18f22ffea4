// How long page 3's preview keeps the window's event loop from turning, with
// 24-megapixel pictures (6000 x 4000): a 1 ms timer notes the longest gap
// between two turns while the preview of frame 1, then of frame 2, and the
// size estimate are made. The goal is 50 ms. On a loaded machine a gap also
// holds time the window's thread waited for a processor, so the longest stretch
// of that thread's own processor time between two turns is stated beside it:
// that is what the preview itself costs the window. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/preview/bench_preview

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <vector>

#include "EventLoopGaps.h"
#include "app/ImageSourcePage.h"
#include "app/frmStillweave.h"
#include "app/preview/PreviewPanel.h"

namespace {

void WriteBmp24(const std::string& path, int width, int height, int seed) {
    const int stride = (width * 3 + 3) & ~3;
    const uint32_t imageBytes = uint32_t(stride) * height;
    std::vector<uint8_t> header(54, 0);
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) header[at + i] = uint8_t(v >> (8 * i));
    };
    header[0] = 'B';
    header[1] = 'M';
    put32(2, 54 + imageBytes);
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(height));
    header[26] = 1;
    header[28] = 24;
    put32(34, imageBytes);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header.data()), 54);
    std::vector<uint8_t> row(size_t(stride), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            row[x * 3] = uint8_t(x + seed);
            row[x * 3 + 1] = uint8_t(y * 3);
            row[x * 3 + 2] = uint8_t((x ^ y) + seed * 40);
        }
        out.write(reinterpret_cast<const char*>(row.data()), stride);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const std::string images = folder.filePath("images").toStdString();
    QDir().mkpath(QString::fromStdString(images));
    for (int i = 0; i < 2; ++i) {  // two: the page-2 preview stacks them under the load cap
        WriteBmp24(images + "/f" + std::to_string(i + 1) + ".bmp", 6000, 4000, i);
    }
    sw::frmStillweave form;
    form.show();
    form.txtAVIFile->SetText(folder.filePath("out.avi").toStdString());
    form.ShowPage(+1);
    form.ShowPage(+1);
    form.txtDirectory->SetText(images);
    // Page 2's own scan is not measured: only what page 3's preview costs.
    form.Page2().LoadDirectory();
    form.ShowPage(+1);

    sw::PreviewPanel& panel = form.Preview();
    auto waitFor = [&](const char* what) {
        QElapsedTimer clock;
        clock.start();
        while (panel.Busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        std::printf("%-28s ready after %5lld ms\n", what, static_cast<long long>(clock.elapsed()));
    };
    // The same measure with nothing to do: what the machine's load alone costs.
    sw::bench::EventLoopGaps gaps;
    sw::bench::TurnFor(3000);
    std::printf("longest gap idle:           %lld ms\n", static_cast<long long>(gaps.LongestMs()));
    gaps.Reset();
    form.tabSummary->setCurrentIndex(1);
    waitFor("frame 1 and the estimate");
    form.sldPreviewFrame->setValue(1);
    waitFor("frame 2");
    gaps.Stop();
    const qint64 longest = gaps.LongestMs();
    std::printf("longest event-loop gap: %lld ms (goal 50 ms); the window's thread's own work "
                "between two turns at most %.1f ms; estimate %lld bytes\n",
                static_cast<long long>(longest), gaps.LongestBusyMs(),
                static_cast<long long>(panel.EstimatedBytes()));
    return longest <= 50 ? 0 : 1;
}
