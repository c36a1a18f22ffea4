/*
 * Makes one preview at a time: Start runs the writer process, Written hands its movie to a worker
 * thread, and Finish reports the result or starts the job that waits. busy_ stays set from Start
 * to Finish, because all jobs write the same preview.avi and the next must not overwrite it while
 * it is decoded. Everything but the decoding runs on the thread that owns the object.
 */
#include "app/preview/FramePreview.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QProcess>
#include <QtConcurrent/QtConcurrentRun>

#include "app/i18n/Translations.h"
#include "media/MovieDecoder.h"

namespace sw {
namespace {

PreviewResult Failed(const QString& why) {
    PreviewResult result;
    result.failure = why;
    return result;
}

}  // namespace

PreviewResult DecodePreview(const QString& movie, int64_t frame, QSize box) {
    PreviewResult result;
    std::string failure;
    auto decoder = media::MovieDecoder::Open(movie.toStdString(), failure);
    if (!decoder) {
        result.failure = QString::fromStdString(failure);
        return result;
    }
    // The sizes are taken before the frame is decoded, so a result with a missing frame still
    // carries them.
    result.movieBytes = QFileInfo(movie).size();
    result.frames = decoder->FrameCount();
    result.payloadBytes = decoder->PayloadBytes();
    const auto decoded = decoder->At(frame);
    if (!decoded) {
        // Frames count from 0 here and from 1 in the message.
        result.failure = TrQ("The preview has no frame %1.").arg(frame + 1);
        return result;
    }
    QImage image(decoded->width, decoded->height, QImage::Format_RGB32);
    for (int y = 0; y < decoded->height; ++y) {
        std::copy_n(decoded->bgrx.data() + size_t(y) * decoded->width * 4,
                    size_t(decoded->width) * 4, image.scanLine(y));
    }
    result.frame = image;
    // Smooth scaling only when shrinking a lot: a small frame keeps its
    // pixels (and so its palette's colours and dither pattern) visible.
    const bool large = image.width() > 2 * box.width() || image.height() > 2 * box.height();
    // With a box of 200 x 150, a picture of 400 x 300 is still scaled fast; at 401 wide it is
    // scaled smoothly.
    result.fitted = image.scaled(box, Qt::KeepAspectRatio,
                                 large ? Qt::SmoothTransformation : Qt::FastTransformation);
    return result;
}

FramePreview::FramePreview() = default;

FramePreview::~FramePreview() {
    ++generation_;  // a decode still running finds no one to tell
    if (writer_) {
        // Disconnected first, so that killing the process does not call back into an object being
        // destroyed. The wait gives it up to a second to end before the temporary folder goes.
        writer_->disconnect();
        writer_->kill();
        writer_->waitForFinished(1000);
    }
}

void FramePreview::Request(const PreviewJob& job) {
    if (busy_) {
        waiting_ = job;
        return;
    }
    Start(job);
}

void FramePreview::Start(const PreviewJob& job) {
    busy_ = true;
    current_ = job;
    // One process object serves every job, so its signals are connected only once; connecting at
    // each start would run Written several times for one exit.
    if (!writer_) {
        writer_ = new QProcess(this);
        writer_->setProcessChannelMode(QProcess::SeparateChannels);
        connect(writer_, &QProcess::finished, this, [this](int code) { Written(code); });
        connect(writer_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // A process that never started sends no finished signal, so the job must end here. A
            // crash does send one, and ending it here as well would finish the job twice.
            if (error == QProcess::FailedToStart) {
                Finish(Failed(TrQ("%1 cannot be started: %2")
                                  .arg(PreviewWriter(), writer_->errorString())));
            }
        });
    }
    // The job's arguments last: they may end with "--" and picture files.
    const QStringList arguments = QStringList{"--quiet", "--overwrite", "--output",
                                              folder_.filePath("preview.avi")} +
                                  job.arguments;
    writer_->start(PreviewWriter(), arguments);
}

void FramePreview::Written(int exitCode) {
    if (exitCode != 0) {
        // The writer's last line on standard error becomes the message shown.
        const QStringList lines =
            QString::fromUtf8(writer_->readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        Finish(Failed(lines.isEmpty() ? TrQ("The preview could not be made.") : lines.last()));
        return;
    }
    writer_->readAllStandardError();
    auto* watcher = new QFutureWatcher<PreviewResult>(this);
    const int generation = generation_;
    connect(watcher, &QFutureWatcher<PreviewResult>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        // The destructor raises generation_, so a number taken before it no longer matches and the
        // result is dropped.
        if (generation == generation_) Finish(watcher->result());
    });
    // The worker gets copies of the path, frame and box, so it touches no member of this object.
    watcher->setFuture(QtConcurrent::run(DecodePreview, folder_.filePath("preview.avi"),
                                         current_.frame, current_.box));
}

void FramePreview::Finish(const PreviewResult& result) {
    // Cleared before Done is called, so a handler may request the next preview at once.
    busy_ = false;
    if (waiting_) {
        // Copied out before the reset, which would destroy the job that Start still reads.
        const PreviewJob next = *waiting_;
        waiting_.reset();
        Start(next);  // this result is already out of date
        return;
    }
    if (Done) Done(result);
}

}  // namespace sw
