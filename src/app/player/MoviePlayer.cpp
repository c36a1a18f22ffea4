/*
 * Shows a decoded movie frame by frame on the window's thread. The timer pulls the next frame in
 * order and the slider asks for one by index; both paths end in Present, which brings the frame
 * number, the slider, the label and the picture into step. The decoder is opened before the window
 * is made, so a movie that cannot be opened gives no window.
 */
#include "app/player/MoviePlayer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "app/i18n/Translations.h"

namespace sw {
namespace {

QImage ToImage(const media::DecodedFrame& frame) {
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    for (int y = 0; y < frame.height; ++y) {
        // Widening to size_t before multiplying keeps the offset of a large frame from overflowing
        // int.
        std::copy_n(frame.bgrx.data() + size_t(y) * frame.width * 4, size_t(frame.width) * 4,
                    image.scanLine(y));
    }
    return image;
}

}  // namespace

MoviePlayer* MoviePlayer::Open(const std::string& movie, QWidget* owner, std::string& failure) {
    auto decoder = media::MovieDecoder::Open(movie, failure);
    if (!decoder) return nullptr;
    return new MoviePlayer(std::move(decoder), movie, owner);
}

MoviePlayer::MoviePlayer(std::unique_ptr<media::MovieDecoder> decoder, const std::string& movie,
                         QWidget* owner)
    : QWidget(owner, Qt::Window), decoder_(std::move(decoder)) {
    // The window deletes itself when closed, so a pointer from Open is not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole name is used.
    setWindowTitle(QString::fromStdString(movie.substr(movie.rfind('/') + 1)) + " - Stillweave");
    count_ = decoder_->FrameCount();

    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(160, 120);
    picture_->setAccessibleName(TrQ("Movie picture"));
    playPause_ = new QPushButton(TrQ("Play"), this);
    playPause_->setAccessibleName(TrQ("Play or pause the movie"));
    position_ = new QSlider(Qt::Horizontal, this);
    position_->setRange(0, int(std::max<int64_t>(count_ - 1, 0)));
    position_->setAccessibleName(TrQ("Position in the movie"));
    frameNumber_ = new QLabel(this);
    frameNumber_->setTextFormat(Qt::PlainText);
    frameNumber_->setAccessibleName(TrQ("Frame number"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(playPause_);
    controls->addWidget(position_, 1);
    controls->addWidget(frameNumber_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture_, 1);
    layout->addLayout(controls);

    // The movie's own rate, to the nearest millisecond.
    const double interval = 1000.0 * decoder_->RateDen() / std::max(decoder_->RateNum(), 1);
    timer_.setTimerType(Qt::PreciseTimer);
    // 30000/1001 frames a second gives 33.37 ms, rounded to 33. At least 1 ms, since a timer of 0
    // would fire whenever the event loop is idle.
    timer_.setInterval(std::max(1, int(interval + 0.5)));
    connect(&timer_, &QTimer::timeout, this, [this] { Advance(); });
    connect(playPause_, &QPushButton::clicked, this, [this] { Playing() ? Pause() : Play(); });
    connect(position_, &QSlider::valueChanged, this, [this](int value) {
        if (value != shown_) ShowFrame(value);
    });
    resize(std::clamp(decoder_->Width(), 320, 960), std::clamp(decoder_->Height(), 240, 720) + 60);
    // Shows the first frame before anyone presses Play. FrameShown cannot be set yet, so this
    // frame is not reported through it.
    Advance();
}

void MoviePlayer::Play() {
    // On the last frame there is nothing left to play, so it goes back to the first.
    if (count_ > 0 && shown_ >= count_ - 1) ShowFrame(0);
    timer_.start();
    playPause_->setText(TrQ("Pause"));
}

void MoviePlayer::Pause() {
    timer_.stop();
    playPause_->setText(TrQ("Play"));
}

void MoviePlayer::ShowFrame(int64_t index) {
    // When the frame cannot be decoded, the picture and position stay as they were.
    if (auto frame = decoder_->At(index)) Present(*frame);
}

void MoviePlayer::Advance() {
    if (auto frame = decoder_->Next()) {
        Present(*frame);
    } else {
        // No further frame stops the timer and turns the button back to Play.
        Pause();
    }
}

void MoviePlayer::Present(const media::DecodedFrame& frame) {
    frame_ = ToImage(frame);
    shown_ = frame.index;
    // The decoder may deliver more frames than it announced: frame index 100 of a movie counted as
    // 100 raises the count to 101.
    count_ = std::max(count_, shown_ + 1);
    const QSignalBlocker quiet(position_);
    // The maximum goes first, because setValue cuts its value to the current range.
    position_->setMaximum(int(count_ - 1));
    position_->setValue(int(shown_));
    frameNumber_->setText(TrQ("Frame %1 of %2").arg(shown_ + 1).arg(count_));
    ShowPicture();
    if (FrameShown) FrameShown(shown_, frame_);
}

void MoviePlayer::ShowPicture() {
    // A resize can come before the first frame is there.
    if (frame_.isNull()) return;
    // Scaled from the full frame each time, so repeated resizing does not wear the picture down.
    picture_->setPixmap(QPixmap::fromImage(
        frame_.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::FastTransformation)));
}

void MoviePlayer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ShowPicture();
}

}  // namespace sw
