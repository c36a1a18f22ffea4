#include "run/CreationRun.h"

#include <new>

#include "movie/AviMovie.h"
#include "gdi/cBmp.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/RuntimeErrors.h"
#include "sequencer/FrameSequencer.h"

namespace sw {

CreationRun::CreationRun(MovieWriter& writer, FrameSequencer& sequencer)
    : writer_(writer), sequencer_(sequencer) {}

CreationRun::CreationRun(cStillweave& writer, FrameSequencer& sequencer)
    : aviMovie_(std::make_unique<AviMovie>(writer)), writer_(*aviMovie_), sequencer_(sequencer) {}

CreationRun::~CreationRun() {
    if (Running()) Discard(State::Cancelled);
}

template <typename Work>
bool CreationRun::Guarded(Work work) {
    try {
        return work();
    } catch (const Error& error) {
        failure_ = error.DescriptionAndDetail();
        failureNumber_ = error.Number();
    } catch (const std::bad_alloc&) {
        failure_ = rt::Describe(rt::kOutOfMemory);
    }
    Discard(State::Failed);
    return false;
}

bool CreationRun::Start() {
    return Guarded([this] {
        std::unique_ptr<cBmp> frame = sequencer_.GetFrame(1);
        if (!frame) {
            state_ = State::NoFrames;
            return false;
        }
        frameTotal_ = int32_t(sequencer_.MovieFrameCount());  // from the listing frame 1 took
        state_ = State::Running;
        frameWidth_ = frame->Width();
        frameHeight_ = frame->Height();
        firstOddSize_.reset();
        if (const auto& rate = sequencer_.LengthRate()) {
            writer_.SetExactFrameRate(avi::FrameRate{rate->rate, rate->scale});
        }
        writer_.StreamCreate(*frame);
        // The frames still to load may be mapped on the loading threads,
        // beside the writing of the ones before them.
        sequencer_.SetPictureMapping(writer_.PictureMapping());
        framesDone_ = 1;
        WriteRepeats(*frame);
        firstFrameDone_ = Clock::now();
        return true;
    });
}

bool CreationRun::Step() {
    if (!Running()) return false;
    return Guarded([this] {
        std::unique_ptr<cBmp> frame = sequencer_.Next();
        if (!frame) return Finish();
        NoteSize(*frame);
        writer_.StreamAdd(*frame);
        ++framesDone_;
        WriteRepeats(*frame);
        return true;
    });
}

// A picture held for more than one frame: empty samples after it, which
// players show as it again. Players end a movie at its last real frame, so
// the last picture's last repeat is the frame itself.
void CreationRun::WriteRepeats(cBmp& frame) {
    const bool last = sequencer_.AtLastPicture();
    for (int32_t repeat = sequencer_.RepeatsOfLastFrame(); repeat > 0; --repeat) {
        if (last && repeat == 1) {
            writer_.StreamAdd(frame);
        } else {
            writer_.StreamRepeat();
        }
        ++framesDone_;
    }
}

bool CreationRun::Finish() {
    sequencer_.StopLoading();
    writer_.StreamClose();
    state_ = State::Done;
    return false;
}

void CreationRun::NoteSize(const cBmp& frame) {
    if (firstOddSize_ || (frame.Width() == frameWidth_ && frame.Height() == frameHeight_)) return;
    firstOddSize_ = OddSize{sequencer_.FileOfLastFrame(), frame.Width(), frame.Height()};
}

void CreationRun::Cancel() {
    if (Running()) {
        Discard(State::Cancelled);
    } else if (state_ == State::Ready) {
        state_ = State::Cancelled;
    }
}

void CreationRun::Discard(State outcome) {
    sequencer_.StopLoading();  // no reading ahead for a run that is over
    writer_.StreamDiscard();
    state_ = outcome;
}

std::optional<double> CreationRun::FramesPerSecond() const {
    if (framesDone_ < 2) return std::nullopt;
    const std::chrono::duration<double> elapsed = Clock::now() - firstFrameDone_;
    if (elapsed.count() <= 0) return std::nullopt;
    return (framesDone_ - 1) / elapsed.count();
}

std::optional<double> CreationRun::SecondsLeft() const {
    const std::optional<double> rate = FramesPerSecond();
    if (!rate) return std::nullopt;
    return (frameTotal_ - framesDone_) / *rate;
}

}  // namespace sw
