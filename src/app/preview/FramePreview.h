#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "app/preview/PreviewJob.h"

class QProcess;

namespace sw {

// Makes previews away from the window's thread: stillweave-cli writes the
// short movie in a process of its own, and a worker thread decodes the frame
// and scales it. A request made while one is being made replaces any that
// waits, so only the newest setting is worked out next; the window never
// waits for either.
class FramePreview : public QObject {
public:
    FramePreview();
    ~FramePreview() override;

    void Request(const PreviewJob& job);
    bool Busy() const { return busy_; }

    // Called on the window's thread with each result.
    std::function<void(const PreviewResult&)> Done;

private:
    void Start(const PreviewJob& job);
    void Written(int exitCode);
    void Finish(const PreviewResult& result);

    QTemporaryDir folder_;
    QProcess* writer_ = nullptr;
    PreviewJob current_;
    std::optional<PreviewJob> waiting_;
    bool busy_ = false;
    int generation_ = 0;
};

// Decodes frame `frame` of `movie` and fits it into `box` (any thread).
PreviewResult DecodePreview(const QString& movie, int64_t frame, QSize box);

}  // namespace sw
