#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace sw::frames {

// What the user asks of the movie's timing beyond the frame duration; every
// duration in milliseconds.
struct Timing {
    int32_t every = 1;    // every Nth picture
    int32_t repeat = 1;   // each picture N frames
    bool bounce = false;  // forward, then back without repeating the ends
    std::optional<int64_t> holdFirst = std::nullopt;  // how long the first picture stays
    std::optional<int64_t> holdLast = std::nullopt;  // how long the last picture stays
    // The whole movie: the frame duration follows from the picture count.
    std::optional<int64_t> length = std::nullopt;
    bool operator==(const Timing&) const = default;
    bool Plain() const { return *this == Timing{}; }
};

// One picture of the movie and the frames it stays for.
struct PlannedPicture {
    int32_t source = 0;  // the picture's index in the source's order
    int32_t frames = 1;
    bool operator==(const PlannedPicture&) const = default;
};

// Frames a second as the stream header holds them: rate / scale.
struct ExactRate {
    uint32_t rate = 0;
    uint32_t scale = 0;
    bool operator==(const ExactRate&) const = default;
};

struct FramePlan {
    std::vector<PlannedPicture> pictures;
    // With a length: the rate that makes the movie that long; nothing when
    // the length leaves no time for the pictures or the rate does not fit.
    std::optional<ExactRate> rate;
    int64_t Frames() const;
};

// The movie's pictures from `pictures` source pictures whose own durations
// (a list's second column; nothing where a picture has none) are `own`, at
// `frameMs` milliseconds a frame (ignored with a length). A duration
// becomes the nearest whole number of frames, at least one. With a length
// the holds and own durations keep their time and the other frames share
// what is left.
FramePlan PlanPictures(int32_t pictures, const std::vector<std::optional<int64_t>>& own,
                       const Timing& timing, double frameMs);

}  // namespace sw::frames
