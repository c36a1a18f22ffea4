/*
 * Draws a run's watermark and text onto each picture, the watermark first so that the text lies on
 * top. The constructor reads the watermark once, and Apply uses a copy fitted to the picture's
 * size. One mutex guards the fitted copies and the list of files without a capture time, which
 * change while pictures are stamped.
 */
#include "stamp/FrameStamps.h"

#include <algorithm>

#include <QImageReader>

#include "stamp/StampPainter.h"
#include "stamp/StampText.h"

namespace sw::stamp {

FrameStamps::FrameStamps(Settings settings) : settings_(std::move(settings)) {
    if (!settings_.watermark) return;
    QImageReader reader(QString::fromStdString(settings_.watermark->path));
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Checked before decoding, in 64 bits so the product cannot overflow. The limit is on area:
    // 16384 x 4096 still passes. An unknown size goes on to the read.
    if (size.isValid() && int64_t(size.width()) * size.height() > int64_t(8192) * 8192) {
        problem_ = "The watermark picture " + settings_.watermark->path + " is " + std::to_string(size.width()) +
                   " x " + std::to_string(size.height()) + " pixels, larger than 8192 x 8192; give a smaller one.";
        return;
    }
    watermark_ = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A failed read stays null through the conversion; Apply then skips the watermark but still
    // draws text.
    if (watermark_.isNull()) {
        problem_ = "The watermark picture " + settings_.watermark->path +
                   " cannot be read: " + reader.errorString().toStdString() +
                   "; give a PNG, JPEG, WebP or other picture file.";
    }
}

void FrameStamps::Apply(gdi::Picture& picture, const std::string& path, int64_t number) {
    if (!picture) return;
    if (settings_.watermark && !watermark_.isNull()) {
        DrawWatermark(picture, FittedWatermark(picture.width, picture.height), *settings_.watermark);
    }
    if (settings_.text) {
        const StampWords words = WordsFor(*settings_.text, path, number);
        if (words.fileTimeInstead) {
            const std::lock_guard lock(mutex_);
            if (std::find(withoutCaptureTime_.begin(), withoutCaptureTime_.end(), path) == withoutCaptureTime_.end()) {
                withoutCaptureTime_.push_back(path);
            }
        }
        DrawText(picture, *settings_.text, words.text);
    }
}

std::vector<std::string> FrameStamps::FilesWithoutCaptureTime() const {
    const std::lock_guard lock(mutex_);
    return withoutCaptureTime_;
}

const QImage& FrameStamps::FittedWatermark(int32_t width, int32_t height) {
    const std::lock_guard lock(mutex_);
    // A new size starts as a null image and is fitted once. Map entries keep their place, so the
    // returned reference outlives the lock.
    auto& fitted = fitted_[{width, height}];
    if (fitted.isNull()) fitted = WatermarkFor(watermark_, width, height);
    return fitted;
}

}  // namespace sw::stamp
