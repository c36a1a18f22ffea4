#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "deflicker/Settings.h"
#include "sequencer/FramePicture.h"
#include "stamp/Stamps.h"

namespace sw {

// Reads and decodes a list of frame files on threads of their own (two, one
// with deflicker), handing them over in order, at most `ahead` pictures
// (loaded or being loaded) ahead of the caller, so loading the next frames
// overlaps whatever the caller does with this one while memory stays flat.
// The first picture is loaded alone: it fixes the frame size. The threads
// make no drawing handles (the drawing layer's handle table belongs to the
// caller's thread): they hand over plain pictures.
class FrameLoader {
  public:
    // Each picture goes through `shaper` (when given) on the loading thread,
    // then gets `stamps` (when given), each path's number in the movie taken
    // from `numbers` (its place in `paths` from 1 where there is none).
    FrameLoader(std::vector<std::string> paths, size_t ahead,
                std::shared_ptr<frames::FrameShaper> shaper = nullptr,
                std::shared_ptr<stamp::Stamps> stamps = nullptr, std::vector<int64_t> numbers = {});
    // With deflicker each picture's brightness is evened out against its
    // neighbours' on the loading thread too, which reads the half window
    // ahead; `before` are the pictures before the first path (a run that
    // starts midway), read for their brightness alone.
    FrameLoader(std::vector<std::string> paths, size_t ahead, std::shared_ptr<frames::FrameShaper> shaper,
                deflicker::Settings deflicker, std::vector<std::string> before,
                std::shared_ptr<stamp::Stamps> stamps = nullptr, std::vector<int64_t> numbers = {});
    // Stops the threads: each finishes at most the file in hand.
    ~FrameLoader();
    FrameLoader(const FrameLoader&) = delete;
    FrameLoader& operator=(const FrameLoader&) = delete;

    // The next file's picture, waiting for it when it is not ready yet. Past
    // the last path it waits for nothing: an empty picture, kCannotOpen.
    FramePicture Take();

    // A last step for each picture loaded from now on, after its stamps, on
    // the loading threads (several at once): the movie writer's own mapping
    // onto its frames. Empty: none.
    void SetMapping(std::function<void(gdi::Picture&)> mapping);

  private:
    void Start();
    void Run();
    // Waits until the picture of `index` may be loaded; false when stopping.
    bool WaitForRoom(size_t index);
    // The next index to load, once there is room for it; none when stopping
    // or past the last path.
    std::optional<size_t> Claim();
    void Give(size_t index, FramePicture picture);
    FramePicture Load(const std::string& path);
    // The stamps of the `index`th path, last of all.
    void Stamp(FramePicture& picture, size_t index);
    // Then the writer's mapping, when there is one.
    void Map(FramePicture& picture);
    // Each false when stopped before the last picture.
    bool RunPlain();
    bool RunEvened();

    const std::vector<std::string> paths_;
    const size_t ahead_;
    const std::shared_ptr<frames::FrameShaper> shaper_;
    const std::optional<deflicker::Settings> deflicker_;
    const std::vector<std::string> before_;
    const std::shared_ptr<stamp::Stamps> stamps_;
    const std::vector<int64_t> numbers_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<size_t, FramePicture> ready_;  // by index into paths_
    std::shared_ptr<const std::function<void(gdi::Picture&)>> mapping_;
    size_t nextTake_ = 0;
    size_t nextClaim_ = 0;
    bool firstLoaded_ = false;
    int running_ = 0;
    bool stopping_ = false;
    bool finished_ = false;  // every path loaded
    std::vector<std::thread> threads_;  // last: start once everything above exists
};

}  // namespace sw
