#pragma once

#include <QImage>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/BmpSize.h"

namespace sw::scan {

// What a scan of a folder of pictures found.
struct ScanResult {
    std::vector<std::string> names;         // every picture file, in natural order
    std::vector<gdi::PictureSize> sizes;    // each file's; 0 x 0 when it has none
    std::vector<std::string> unreadable;    // the files whose headers refuse them
    std::optional<size_t> first;            // the first readable picture
    std::optional<size_t> firstOdd;         // the first of another size than the first
    int32_t readable = 0;
    std::vector<QImage> previews;           // a few pictures, spread evenly, scaled down
    bool cancelled = false;
};

// Scans a folder on a thread of its own: lists its picture files, reads each
// one's size from its header alone (no pixel is decoded), then decodes a few
// of them at a reduced size for a preview. The caller's thread is never held
// up: it reads the count as it goes, may cancel, and takes the result once
// the scan has finished. Destruction cancels and waits for the thread.
class DirectoryScan {
public:
    DirectoryScan(std::string directory, QSize previewBox, int previews);
    ~DirectoryScan();
    DirectoryScan(const DirectoryScan&) = delete;
    DirectoryScan& operator=(const DirectoryScan&) = delete;

    const std::string& Directory() const { return directory_; }
    // Files sized so far, and how many there are (-1 until they are listed).
    int32_t Done() const { return done_.load(); }
    int32_t Total() const { return total_.load(); }
    bool Finished() const { return finished_.load(); }
    // Stops after the file in hand; the result then says it was cancelled.
    void Cancel() { cancel_.store(true); }
    // The result, once Finished; empty before.
    ScanResult Take();

private:
    void Run();
    void ReadSizes(ScanResult& result);
    void ReadPreviews(ScanResult& result);

    const std::string directory_;
    const QSize previewBox_;
    const int previews_;
    std::atomic<int32_t> done_{0};
    std::atomic<int32_t> total_{-1};
    std::atomic<bool> finished_{false};
    std::atomic<bool> cancel_{false};
    std::mutex resultLock_;
    ScanResult result_;
    std::thread thread_;
};

}  // namespace sw::scan
