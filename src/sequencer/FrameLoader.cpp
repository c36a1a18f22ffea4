#include "sequencer/FrameLoader.h"

#include <new>
#include <utility>

namespace sw {

FrameLoader::FrameLoader(std::vector<std::string> paths, size_t ahead,
                         std::shared_ptr<frames::FrameShaper> shaper)
    : paths_(std::move(paths)),
      ahead_(ahead < 1 ? 1 : ahead),
      shaper_(std::move(shaper)),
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

void FrameLoader::Run() {
    for (const std::string& path : paths_) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || ready_.size() < ahead_; });
            if (stopping_) return;
        }
        FramePicture loaded;
        try {
            loaded = LoadFramePicture(path, shaper_.get());
        } catch (const std::bad_alloc&) {
            loaded.failure = gdi::LoadFailure::kOutOfMemory;
        }
        {
            const std::lock_guard lock(mutex_);
            ready_.push_back(std::move(loaded));
        }
        changed_.notify_all();
    }
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
}

}  // namespace sw
