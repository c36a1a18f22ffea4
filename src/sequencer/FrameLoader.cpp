/*
 * Decodes a list of picture files on background threads and hands the results over in list order.
 * A loader thread claims an index, loads, stamps and maps its picture, and puts it in ready_; Take
 * removes the lowest one due, which opens room for another. With deflicker a single thread reads
 * in order instead and holds pictures back until their gain is known. One mutex guards the
 * counters, flags and ready_, and one condition variable wakes both sides.
 */
#include "sequencer/FrameLoader.h"

#include <algorithm>
#include <new>
#include <utility>

#include "deflicker/BrightnessWindow.h"
#include "deflicker/Luminance.h"

namespace sw {

FrameLoader::FrameLoader(std::vector<std::string> paths, size_t ahead,
                         std::shared_ptr<frames::FrameShaper> shaper,
                         std::shared_ptr<stamp::Stamps> stamps, std::vector<int64_t> numbers)
    : paths_(std::move(paths)),
      ahead_(ahead < 1 ? 1 : ahead),
      shaper_(std::move(shaper)),
      stamps_(std::move(stamps)),
      numbers_(std::move(numbers)) {
    Start();
}

FrameLoader::FrameLoader(std::vector<std::string> paths, size_t ahead,
                         std::shared_ptr<frames::FrameShaper> shaper, deflicker::Settings deflicker,
                         std::vector<std::string> before, std::shared_ptr<stamp::Stamps> stamps,
                         std::vector<int64_t> numbers)
    : paths_(std::move(paths)),
      ahead_(ahead < 1 ? 1 : ahead),
      shaper_(std::move(shaper)),
      deflicker_(std::move(deflicker)),
      before_(std::move(before)),
      stamps_(std::move(stamps)),
      numbers_(std::move(numbers)) {
    Start();
}

// Two loaders keep both cores busy on pictures that take long to decode;
// deflicker's window reads in order on one.
void FrameLoader::Start() {
    // hardware_concurrency may return 0 when the count is unknown; that becomes one loader.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int loaders = deflicker_ ? 1 : int(std::min(2u, cores));
    // Set before the first thread starts, because each thread counts itself down here when it
    // ends.
    running_ = loaders;
    for (int i = 0; i < loaders; ++i) threads_.emplace_back([this] { Run(); });
}

FrameLoader::~FrameLoader() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so a thread between testing its condition and going to sleep cannot
        // miss the wake-up.
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

FramePicture FrameLoader::Take() {
    std::unique_lock lock(mutex_);
    // Waits for this one index, not for whichever picture is ready: with two loaders, 3 may arrive
    // before 2. finished_ comes after the last Give, so an index still absent then lies past the
    // end.
    changed_.wait(lock, [this] { return ready_.count(nextTake_) > 0 || finished_; });
    const auto found = ready_.find(nextTake_);
    if (found == ready_.end()) return {{}, gdi::LoadFailure::kCannotOpen};
    FramePicture next = std::move(found->second);
    ready_.erase(found);
    ++nextTake_;
    lock.unlock();
    // Moving nextTake_ on opens room, which a waiting loader has to be told of.
    changed_.notify_all();
    return next;
}

bool FrameLoader::WaitForRoom(size_t index) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopping_ || index < nextTake_ + ahead_; });
    return !stopping_;
}

std::optional<size_t> FrameLoader::Claim() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] {
        // With nextTake_ at 5 and ahead_ at 2, indexes 5 and 6 may be claimed and 7 waits. Index 1
        // also waits until picture 0 has been given.
        const bool room = nextClaim_ < nextTake_ + ahead_ && (nextClaim_ == 0 || firstLoaded_);
        return stopping_ || nextClaim_ >= paths_.size() || room;
    });
    if (stopping_ || nextClaim_ >= paths_.size()) return std::nullopt;
    return nextClaim_++;
}

void FrameLoader::Give(size_t index, FramePicture picture) {
    {
        const std::lock_guard lock(mutex_);
        ready_.emplace(index, std::move(picture));
        // Set for a picture that failed as well, or the other loader would wait for it without
        // end.
        if (index == 0) firstLoaded_ = true;
    }
    changed_.notify_all();
}

FramePicture FrameLoader::Load(const std::string& path) {
    FramePicture loaded;
    try {
        loaded = LoadFramePicture(path, shaper_.get());
    } catch (const std::bad_alloc&) {
        // An exception leaving a thread would end the program, so it travels as a failure in the
        // picture's own place and Take still gets an answer for that index.
        loaded.failure = gdi::LoadFailure::kOutOfMemory;
    }
    return loaded;
}

void FrameLoader::Stamp(FramePicture& picture, size_t index) {
    if (!stamps_ || !picture.picture) return;
    try {
        const int64_t number = index < numbers_.size() ? numbers_[index] : int64_t(index) + 1;
        stamps_->Apply(picture.picture, paths_[index], number);
    } catch (const std::bad_alloc&) {
        picture = {{}, gdi::LoadFailure::kOutOfMemory};
    }
}

void FrameLoader::SetMapping(std::function<void(gdi::Picture&)> mapping) {
    // Held by shared pointer, so a thread in the middle of a call keeps the old mapping alive
    // while a new one takes its place.
    auto shared = mapping ? std::make_shared<const std::function<void(gdi::Picture&)>>(std::move(mapping))
                          : nullptr;
    const std::lock_guard lock(mutex_);
    mapping_ = std::move(shared);
}

void FrameLoader::Map(FramePicture& picture) {
    std::shared_ptr<const std::function<void(gdi::Picture&)>> mapping;
    {
        const std::lock_guard lock(mutex_);
        mapping = mapping_;
    }
    if (!mapping || !picture.picture) return;
    try {
        (*mapping)(picture.picture);
    } catch (const std::bad_alloc&) {
        // Left as it is: the writer maps it itself.
    }
}

void FrameLoader::Run() {
    const bool loaded = deflicker_ ? RunEvened() : RunPlain();
    {
        const std::lock_guard lock(mutex_);
        // A stopped run leaves finished_ unset, since some paths were not loaded.
        if (--running_ > 0 || !loaded) return;  // the last to end says so
        finished_ = true;
    }
    changed_.notify_all();
}

bool FrameLoader::RunPlain() {
    while (const std::optional<size_t> index = Claim()) {
        FramePicture picture = Load(paths_[*index]);
        Stamp(picture, *index);
        Map(picture);
        Give(*index, std::move(picture));
    }
    const std::lock_guard lock(mutex_);
    return !stopping_;
}

// Pictures are held back until the half window after each is read: the
// gain of a picture needs its neighbours' brightness on both sides.
bool FrameLoader::RunEvened() {
    deflicker::BrightnessWindow window(deflicker_->window);
    for (const std::string& path : before_) {
        window.NoteBefore(deflicker::MeanLuminance(Load(path).picture, deflicker_->region));
    }
    std::deque<FramePicture> held;
    size_t given = 0;
    const auto giveEvened = [&] {
        FramePicture picture = std::move(held.front());
        held.pop_front();
        // Gains come out in picture order, one for each picture at the front of held. Stamps go on
        // afterwards, so the gain does not alter them.
        deflicker::ApplyGain(picture.picture, window.TakeGain());
        Stamp(picture, given);
        Map(picture);
        Give(given++, std::move(picture));
    };
    for (const std::string& path : paths_) {
        // Room is measured for the next picture to give, not the one about to be read, so the
        // pictures in held come on top of ahead_.
        if (!WaitForRoom(given)) return false;
        held.push_back(Load(path));
        window.Note(deflicker::MeanLuminance(held.back().picture, deflicker_->region));
        if (window.GainKnown()) giveEvened();
    }
    // The last pictures have no later neighbours to wait for and go out with the gains the window
    // has for them.
    while (!held.empty()) {
        if (!WaitForRoom(given)) return false;
        giveEvened();
    }
    return true;
}

}  // namespace sw
