#pragma once

#include <QFutureWatcher>
#include <algorithm>
#include <cstdint>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/preview/FrameCosts.h"
#include "app/preview/FramePreview.h"
#include "frames/PictureOrder.h"
#include "frames/Timing.h"

namespace sw {

class frmStillweave;

// Page 3's "Preview" tab: frame n of the movie as it will be written (the
// chosen size, palette, dithering and compressor, lossy ones included), a
// slider over the frames, and the movie's length and estimated size. The
// frames are made away from the window's thread (FramePreview).
class PreviewPanel {
public:
    explicit PreviewPanel(frmStillweave& form);

    // The settings or the source changed: the preview and the estimates are
    // worked out again, at once when the tab shows, else when it is opened
    // (nothing is worked out for a tab nobody looks at).
    void Refresh();
    // Shows frame `index` (from 0) of the movie.
    void ShowFrame(int index);
    // After Create: the real size beside the estimate.
    void ShowWrittenSize(int64_t bytes);

    // The movie's frames, the timing's repeats included.
    int FrameTotal() const { return int(std::min<int64_t>(plan_.Frames(), INT32_MAX)); }
    // The last frame shown, full size, as decoded; and whether more are
    // being made.
    const QImage& ShownFrame() const { return shown_; }
    bool Busy() const { return ordering_ || frames_.Busy() || estimate_.Busy(); }
    // The estimated size in bytes; 0 before there is one.
    int64_t EstimatedBytes() const { return estimatedBytes_; }
    // Called after each preview or estimate arrives (tests wait on it).
    std::function<void()> Arrived;

    // "12.0 s, 300 frames at 25 fps".
    static std::string LengthText(int64_t frames, int32_t frameMs);
    // The whole movie's size from a short one of `sampled` of its `total`
    // frames, each costing the container `perFrame` bytes beside its own:
    // the container's part stays, the frames' part scales.
    static int64_t EstimateBytes(int64_t shortBytes, int64_t shortPayload, int64_t sampled,
                                 int64_t total, int64_t perFrame);

private:
    void Update();
    // With the source's pictures in the movie's order: the length, the
    // estimate and the frame shown.
    void Show();
    // The movie's picture (from 0, in plan_) frame `index` shows.
    size_t PlannedOf(int index) const;
    // The movie's pictures (from 0, in order) the short movie showing
    // picture `planned` is written from: frame 1 and what that picture's
    // frame depends on.
    std::vector<size_t> ListedPictures(size_t planned) const;
    QStringList MovieArguments() const;
    QStringList SourceArguments(const std::vector<int>& frames) const;
    void ShowPreview(const PreviewResult& result);
    void ShowEstimate(const PreviewResult& result, int64_t sampled);
    // The movie's size from a short one of `sampled` frames, as planned.
    int64_t PlannedBytes(const PreviewResult& result, int64_t sampled, const FrameCosts& costs) const;
    // None when the chosen format's size cannot be told from a few frames.
    std::optional<FrameCosts> Costs() const;

    frmStillweave& form_;
    FramePreview frames_;
    FramePreview estimate_;
    std::vector<std::string> files_;  // a directory's pictures, in order
    int cells_ = 0;                   // a strip's frames
    frames::FramePlan plan_;          // the movie's pictures, from the source's
    // A directory in another order than by name is ordered on a worker (the
    // capture times are read from every file); an older listing is dropped.
    QFutureWatcher<frames::OrderedPictures> orderer_;
    int listing_ = 0;
    bool ordering_ = false;
    QImage shown_;
    std::string estimateText_;
    int64_t estimatedBytes_ = 0;
    bool stale_ = true;
};

}  // namespace sw
