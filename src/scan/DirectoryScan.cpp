/*
 * Lists a folder's pictures, reads their sizes and decodes a few previews on one background
 * thread. Run fills a local result in that order, publishes it under the lock and then raises
 * finished_, which Take looks at first, so the owner does not see a half-filled result. Progress
 * and cancelling go through atomics that the loops consult once per file.
 */
#include "scan/DirectoryScan.h"

#include "platform/pictures/PictureFormats.h"
#include "platform/pictures/PictureSize.h"
#include "platform/runtime/Paths.h"

namespace sw::scan {

DirectoryScan::DirectoryScan(std::string directory, QSize previewBox, int previews)
    : directory_(std::move(directory)), previewBox_(previewBox), previews_(previews) {
    thread_ = std::thread([this] { Run(); });
}

DirectoryScan::~DirectoryScan() {
    // Without the cancel, the join would wait for the whole scan.
    Cancel();
    thread_.join();
}

ScanResult DirectoryScan::Take() {
    if (!Finished()) return {};
    std::lock_guard lock(resultLock_);
    return std::move(result_);
}

void DirectoryScan::Run() {
    ScanResult result;
    result.names = pictures::ListPictureFiles(rt::WithTrailingSlash(directory_));
    total_.store(int32_t(result.names.size()));
    ReadSizes(result);
    if (!cancel_.load()) ReadPreviews(result);
    result.cancelled = cancel_.load();
    {
        std::lock_guard lock(resultLock_);
        result_ = std::move(result);
    }
    // Raised after the result is in place: the other way round, Take could hand out an empty
    // result as the finished one.
    finished_.store(true);
}

void DirectoryScan::ReadSizes(ScanResult& result) {
    const std::string folder = rt::WithTrailingSlash(directory_);
    result.sizes.reserve(result.names.size());
    for (size_t i = 0; i < result.names.size() && !cancel_.load(); ++i) {
        const auto size = pictures::ReadPictureSize(folder + result.names[i]);
        // An unreadable file still gets its 0 x 0 entry, so sizes and names share their indexes.
        result.sizes.push_back(size.value_or(gdi::PictureSize{}));
        done_.store(int32_t(i + 1));
        if (!size) {
            result.unreadable.push_back(result.names[i]);
            continue;
        }
        ++result.readable;
        if (!result.first) {
            result.first = i;
        } else if (!result.firstOdd && (size->width != result.sizes[*result.first].width ||
                                        size->height != result.sizes[*result.first].height)) {
            result.firstOdd = i;
        }
    }
}

// The first readable picture, the last, and those evenly between.
void DirectoryScan::ReadPreviews(ScanResult& result) {
    std::vector<size_t> readable;
    for (size_t i = 0; i < result.sizes.size(); ++i) {
        if (result.sizes[i].width > 0) readable.push_back(i);
    }
    const size_t count = std::min(readable.size(), size_t(std::max(previews_, 0)));
    const std::string folder = rt::WithTrailingSlash(directory_);
    for (size_t k = 0; k < count && !cancel_.load(); ++k) {
        // With 10 readable pictures and 4 previews, k * 9 / 3 picks 0, 3, 6 and 9. One preview is
        // kept apart, as it would divide by zero.
        const size_t at = count == 1 ? 0 : k * (readable.size() - 1) / (count - 1);
        QImage preview = pictures::ReadPreview(folder + result.names[readable[at]], previewBox_);
        if (!preview.isNull()) result.previews.push_back(std::move(preview));
    }
}

}  // namespace sw::scan
