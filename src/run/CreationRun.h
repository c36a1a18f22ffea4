#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace sw {

class cBmp;
class cStillweave;
class FrameSequencer;
class MovieWriter;

// One creation run: frame 1 opens the stream, each step adds the next frame,
// and the end closes the file, which then takes the output path's place. A
// cancel or an error discards the new file instead, so the output path keeps
// what it held. Work happens only inside Start and Step, one frame at a time,
// on the caller's thread: the command line calls Step in a loop, the wizard
// once per turn of its event loop.
class CreationRun {
public:
    enum class State { Ready, Running, Done, NoFrames, Cancelled, Failed };

    // Neither is owned; both outlive the run.
    CreationRun(MovieWriter& writer, FrameSequencer& sequencer);
    // Our own AVI writer, as it is.
    CreationRun(cStillweave& writer, FrameSequencer& sequencer);
    ~CreationRun();
    CreationRun(const CreationRun&) = delete;
    CreationRun& operator=(const CreationRun&) = delete;

    // Takes frame 1 and opens the stream with it. Returns true while frames
    // are left to write.
    bool Start();
    // Writes the next frame, or completes the file after the last. Returns
    // true while the run goes on.
    bool Step();
    // Stops the run between two frames (every call to Cancel comes between
    // steps): the new file is discarded at once.
    void Cancel();

    State Outcome() const { return state_; }
    bool Running() const { return state_ == State::Running; }
    // The description of the error that ended a failed run, with its detail
    // (what and where) on a line of its own when it has one.
    const std::string& Failure() const { return failure_; }
    // The number of the error that ended a failed run (0 for running out of
    // memory).
    int32_t FailureNumber() const { return failureNumber_; }

    // The first frame whose picture differs in size from frame 1 (a
    // directory or a file list may mix sizes): its file and size. Frames keep
    // frame 1's size; the writer places such a picture at the top left.
    struct OddSize {
        std::string file;
        int32_t width = 0;
        int32_t height = 0;
    };
    const std::optional<OddSize>& FirstOddSize() const { return firstOddSize_; }
    int32_t FrameWidth() const { return frameWidth_; }
    int32_t FrameHeight() const { return frameHeight_; }

    int32_t FramesDone() const { return framesDone_; }
    // Known once Start has listed the source.
    int32_t FrameTotal() const { return frameTotal_; }
    // Frames per second after the first frame (which opens the stream), once
    // a second frame is done.
    std::optional<double> FramesPerSecond() const;
    // The time the frames still to come take at that rate.
    std::optional<double> SecondsLeft() const;

private:
    using Clock = std::chrono::steady_clock;

    template <typename Work>
    bool Guarded(Work work);
    bool Finish();
    void NoteSize(const cBmp& frame);
    void WriteRepeats(cBmp& frame);
    void Discard(State outcome);

    std::unique_ptr<MovieWriter> aviMovie_;  // set when the run was given the AVI writer
    MovieWriter& writer_;
    FrameSequencer& sequencer_;
    State state_ = State::Ready;
    std::string failure_;
    int32_t failureNumber_ = 0;
    std::optional<OddSize> firstOddSize_;
    int32_t frameWidth_ = 0;
    int32_t frameHeight_ = 0;
    int32_t framesDone_ = 0;
    int32_t frameTotal_ = 0;
    Clock::time_point firstFrameDone_{};
};

}  // namespace sw
