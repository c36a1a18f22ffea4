#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include "platform/gdi/Picture.h"
#include "stamp/Settings.h"
#include "stamp/Stamps.h"

namespace sw::stamp {

// A run's stamps over every frame, drawn where the frame is made (the frame
// loader's thread) after it has its final size and brightness.
class FrameStamps : public Stamps {
  public:
    // Reads the watermark picture, if any (Problem says why it cannot be
    // used). Text rendering must be set up first (EnsureTextRendering).
    explicit FrameStamps(Settings settings);

    // What is wrong with the settings' files; empty when nothing is.
    const std::string& Problem() const override { return problem_; }

    // `number` is the picture's place in the movie, from 1.
    void Apply(gdi::Picture& picture, const std::string& path, int64_t number) override;

    // Taken stamps that show a file's time instead, in the order met, each once.
    std::vector<std::string> FilesWithoutCaptureTime() const override;

  private:
    const QImage& FittedWatermark(int32_t width, int32_t height);

    const Settings settings_;
    std::string problem_;
    QImage watermark_;
    mutable std::mutex mutex_;
    std::map<std::pair<int32_t, int32_t>, QImage> fitted_;  // by frame size
    std::vector<std::string> withoutCaptureTime_;
};

}  // namespace sw::stamp
