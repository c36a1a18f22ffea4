/*
 * Spreads frames over worker threads and hands the packets back in the order the frames came in. A
 * job is owned by inFlight_ from queueing until its packet is collected, while waiting_ lends a
 * bare pointer to the first free worker. mutex_ guards these lists, the spare jobs, the stop flag
 * and each job's encoded flag. The calling thread collects from the front of inFlight_, so a slow
 * frame holds back finished ones behind it.
 */
#include "platform/vcm/JpegSession.h"

#include "platform/vcm/JpegEncoder.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace sw::vcm {
namespace {

unsigned WorkerCount(unsigned asked) {
    if (asked != 0) return asked;
    // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into one
    // worker; an explicit request is not capped.
    return std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
}

}  // namespace

JpegSession::JpegSession(const InputFormat& input, int quality, unsigned workers)
    : input_(input), quality_(quality) {
    const unsigned count = WorkerCount(workers);
    // One frame more than the workers: the caller copies the next frame in
    // while every worker is busy, and memory stays that many frames.
    mostInFlight_ = count + 1;
    try {
        for (unsigned i = 0; i < count; ++i) {
            threads_.emplace_back([this] { Work(); });
        }
    } catch (const std::system_error&) {
        // Fewer workers than asked is still a working session.
    }
}

JpegSession::~JpegSession() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, or a worker between testing the condition and going to sleep would
        // miss the wake-up and join would hang. Workers still encode what is waiting before they
        // leave.
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void JpegSession::Work() {
    JpegEncoder encoder(input_, quality_);
    std::vector<uint8_t> scratch;  // grows to a frame's size once
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping with nothing left
        Job* job = waiting_.front();
        waiting_.pop_front();
        // Encoding runs unlocked; the pointer stays good because inFlight_ keeps a job until it is
        // marked encoded.
        lock.unlock();
        const bool ok = encoder.Encode(job->frame, scratch);
        if (ok) job->packet.data.assign(scratch.begin(), scratch.end());
        // A kept frame's memory goes back now, for the loader's next picture.
        job->keeper.reset();
        lock.lock();
        job->ok = ok;
        // From here the caller may recycle the job once the lock is free, so the worker must be
        // done with it.
        job->encoded = true;
        encoded_.notify_all();
    }
}

bool JpegSession::Compress(const uint8_t* frame, bool, std::deque<Packet>& done) {
    // Makes room first: with 4 workers the limit is 5, so this waits until at most 4 are in
    // flight.
    if (!Ready() || !TakeEncoded(done, mostInFlight_ - 1)) {
        return false;
    }
    std::unique_ptr<Job> job = SpareJob();
    job->copy.resize(input_.frameBytes);
    std::memcpy(job->copy.data(), frame, input_.frameBytes);
    job->frame = job->copy.data();
    return Queue(std::move(job), done);
}

bool JpegSession::CompressKept(const uint8_t* frame, std::shared_ptr<const void> keeper, bool,
                               std::deque<Packet>& done) {
    if (!Ready() || !TakeEncoded(done, mostInFlight_ - 1)) {
        return false;
    }
    std::unique_ptr<Job> job = SpareJob();
    job->frame = frame;
    job->keeper = std::move(keeper);
    return Queue(std::move(job), done);
}

std::unique_ptr<JpegSession::Job> JpegSession::SpareJob() {
    {
        const std::lock_guard lock(mutex_);
        if (!spare_.empty()) {
            std::unique_ptr<Job> job = std::move(spare_.back());
            spare_.pop_back();
            return job;
        }
    }
    return std::make_unique<Job>();
}

bool JpegSession::Queue(std::unique_ptr<Job> job, std::deque<Packet>& done) {
    job->encoded = job->ok = false;
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(job.get());
        inFlight_.push_back(std::move(job));
    }
    queued_.notify_one();
    // The limit is not exceeded here, so this collects finished frames without waiting.
    return TakeEncoded(done, mostInFlight_);
}

bool JpegSession::Finish(std::deque<Packet>& done) {
    return Ready() && TakeEncoded(done, 0);
}

bool JpegSession::TakeEncoded(std::deque<Packet>& done, size_t keep) {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (inFlight_.empty()) return true;
        Job& front = *inFlight_.front();
        if (!front.encoded) {
            if (inFlight_.size() <= keep) return true;
            encoded_.wait(lock, [&front] { return front.encoded; });
        }
        // A failed job stays at the front, so later calls that reach it fail too; packets already
        // moved to the caller remain there.
        if (!front.ok) return false;
        Packet& packet = done.emplace_back();
        packet.data.swap(front.packet.data);
        packet.key = true;
        spare_.push_back(std::move(inFlight_.front()));
        inFlight_.pop_front();
    }
}

}  // namespace sw::vcm
