#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/vcm/Compressor.h"

namespace sw::vcm {

// Encodes frames as JPEG on worker threads, one frame per core at once, and
// hands the packets back in frame order. Every frame is encoded whole by one
// worker with the same settings, so the bytes are those of one thread; a
// frame's packet comes some frames later, the last ones at Finish.
class JpegSession : public CompressorSession {
public:
    // `quality`: the JPEG quality, 1 to 100. `workers` 0: one per core.
    JpegSession(const InputFormat& input, int quality, unsigned workers = 0);
    ~JpegSession() override;
    JpegSession(const JpegSession&) = delete;
    JpegSession& operator=(const JpegSession&) = delete;

    bool Ready() const { return !threads_.empty(); }
    bool Compress(const uint8_t* frame, bool forceKey, std::deque<Packet>& done) override;
    // Encodes straight from the kept frame: no copy.
    bool CompressKept(const uint8_t* frame, std::shared_ptr<const void> keeper, bool forceKey,
                      std::deque<Packet>& done) override;
    bool Finish(std::deque<Packet>& done) override;

private:
    // One frame on its way: the caller's rows, kept or (when the caller's
    // memory is only lent for the call) copied, and, once encoded, its packet.
    struct Job {
        const uint8_t* frame = nullptr;
        std::shared_ptr<const void> keeper;  // released as soon as it is encoded
        std::vector<uint8_t> copy;
        Packet packet;
        bool encoded = false;
        bool ok = false;
    };

    void Work();
    // Queues a job whose frame is set.
    bool Queue(std::unique_ptr<Job> job, std::deque<Packet>& done);
    std::unique_ptr<Job> SpareJob();
    // Moves the encoded frames at the front of the line to `done`; waits for
    // the front one first while more than `keep` frames are on their way.
    bool TakeEncoded(std::deque<Packet>& done, size_t keep);

    InputFormat input_;
    int quality_;
    size_t mostInFlight_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable encoded_;
    std::deque<std::unique_ptr<Job>> inFlight_;  // in frame order
    std::deque<Job*> waiting_;                   // not yet taken by a worker
    std::vector<std::unique_ptr<Job>> spare_;    // memory of earlier frames
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace sw::vcm
