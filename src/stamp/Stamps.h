#pragma once

// A run's stamps as the frame loader and the command line see them, without
// Qt's headers: the drawing (FrameStamps, on Qt's painter) lives with the
// picture readers, which the command line opens only for a run that needs
// them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/Picture.h"
#include "stamp/Settings.h"

namespace sw::stamp {

class Stamps {
public:
    virtual ~Stamps() = default;
    // What is wrong with the settings' files; empty when nothing is.
    virtual const std::string& Problem() const = 0;
    // `number` is the picture's place in the movie, from 1.
    virtual void Apply(gdi::Picture& picture, const std::string& path, int64_t number) = 0;
    // Taken stamps that show a file's time instead, in the order met, each once.
    virtual std::vector<std::string> FilesWithoutCaptureTime() const = 0;
};

// Sets up text rendering (on the calling thread, which must be the
// program's main thread) and reads the watermark, if any.
std::shared_ptr<Stamps> MakeFrameStamps(const Settings& settings);

}  // namespace sw::stamp
