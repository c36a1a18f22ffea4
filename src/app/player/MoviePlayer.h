#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "media/MovieDecoder.h"

class QLabel;
class QPushButton;
class QSlider;

namespace sw {

// Plays a finished movie in a window of its own at the movie's frame rate,
// decoded by libavcodec: Pause/Play, a position slider and the frame number.
// At the end it stops on the last frame; Play then starts again.
class MoviePlayer : public QWidget {
public:
    // Null, with `failure` saying why, when the movie cannot be read.
    static MoviePlayer* Open(const std::string& movie, QWidget* owner, std::string& failure);

    void Play();
    void Pause();
    bool Playing() const { return timer_.isActive(); }
    // Shows frame `index` (from 0); playing goes on from there.
    void ShowFrame(int64_t index);
    int64_t FrameIndex() const { return shown_; }
    int64_t FrameCount() const { return count_; }
    // Milliseconds between two frames, from the movie's own rate.
    int IntervalMs() const { return timer_.interval(); }

    // Called with every frame shown, as shown (tests read the pictures).
    std::function<void(int64_t index, const QImage& picture)> FrameShown;

private:
    MoviePlayer(std::unique_ptr<media::MovieDecoder> decoder, const std::string& movie,
                QWidget* owner);
    void Advance();
    void Present(const media::DecodedFrame& frame);
    void ShowPicture();
    void resizeEvent(QResizeEvent* event) override;

    std::unique_ptr<media::MovieDecoder> decoder_;
    QTimer timer_;
    QLabel* picture_;
    QPushButton* playPause_;
    QSlider* position_;
    QLabel* frameNumber_;
    QImage frame_;
    int64_t shown_ = -1;
    int64_t count_ = 0;
};

}  // namespace sw
