#include "sequencer/FrameLoader.h"

#include <new>
#include <utility>

#include "deflicker/BrightnessWindow.h"
#include "deflicker/Luminance.h"

namespace sw {

FrameLoader::FrameLoader(std::vector<std::string> paths, size_t ahead,
                         std::shared_ptr<frames::FrameShaper> shaper)
    : paths_(std::move(paths)),
      ahead_(ahead < 1 ? 1 : ahead),
      shaper_(std::move(shaper)),
      thread_([this] { Run(); }) {}

FrameLoader::FrameLoader(std::vector<std::string> paths, size_t ahead,
                         std::shared_ptr<frames::FrameShaper> shaper, deflicker::Settings deflicker,
                         std::vector<std::string> before)
    : paths_(std::move(paths)),
      ahead_(ahead < 1 ? 1 : ahead),
      shaper_(std::move(shaper)),
      deflicker_(std::move(deflicker)),
      before_(std::move(before)),
      thread_([this] { Run(); }) {}

FrameLoader::~FrameLoader() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

FramePicture FrameLoader::Take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !ready_.empty() || finished_; });
    if (ready_.empty()) return {{}, gdi::LoadFailure::kCannotOpen};
    FramePicture next = std::move(ready_.front());
    ready_.pop_front();
    lock.unlock();
    changed_.notify_all();
    return next;
}

bool FrameLoader::WaitForRoom() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || ready_.size() < ahead_; });
    return !stopping_;
}

void FrameLoader::Give(FramePicture picture) {
    {
        const std::lock_guard lock(mutex_);
        ready_.push_back(std::move(picture));
    }
    changed_.notify_all();
}

FramePicture FrameLoader::Load(const std::string& path) {
    FramePicture loaded;
    try {
        loaded = LoadFramePicture(path, shaper_.get());
    } catch (const std::bad_alloc&) {
        loaded.failure = gdi::LoadFailure::kOutOfMemory;
    }
    return loaded;
}

void FrameLoader::Run() {
    if (!(deflicker_ ? RunEvened() : RunPlain())) return;  // stopped
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
}

bool FrameLoader::RunPlain() {
    for (const std::string& path : paths_) {
        if (!WaitForRoom()) return false;
        Give(Load(path));
    }
    return true;
}

// Pictures are held back until the half window after each is read: the
// gain of a picture needs its neighbours' brightness on both sides.
bool FrameLoader::RunEvened() {
    deflicker::BrightnessWindow window(deflicker_->window);
    for (const std::string& path : before_) {
        window.NoteBefore(deflicker::MeanLuminance(Load(path).picture, deflicker_->region));
    }
    std::deque<FramePicture> held;
    const auto giveEvened = [&] {
        FramePicture picture = std::move(held.front());
        held.pop_front();
        deflicker::ApplyGain(picture.picture, window.TakeGain());
        Give(std::move(picture));
    };
    for (const std::string& path : paths_) {
        if (!WaitForRoom()) return false;
        held.push_back(Load(path));
        window.Note(deflicker::MeanLuminance(held.back().picture, deflicker_->region));
        if (window.GainKnown()) giveEvened();
    }
    while (!held.empty()) {
        if (!WaitForRoom()) return false;
        giveEvened();
    }
    return true;
}

}  // namespace sw
