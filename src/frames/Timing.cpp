#include "frames/Timing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sw::frames {
namespace {

int32_t FramesFor(int64_t ms, double frameMs) {
    return int32_t(std::clamp(std::round(double(ms) / frameMs), 1.0, double(1 << 30)));
}

std::optional<int64_t> OwnOf(const std::vector<std::optional<int64_t>>& own, int32_t source) {
    return size_t(source) < own.size() ? own[size_t(source)] : std::nullopt;
}

// Every, bounce and repeat: one frame a picture times the repeat.
std::vector<PlannedPicture> Sequence(int32_t pictures, const Timing& timing) {
    std::vector<PlannedPicture> plan;
    for (int32_t i = 0; i < pictures; i += std::max(timing.every, 1)) {
        plan.push_back({i, std::max(timing.repeat, 1)});
    }
    if (timing.bounce && plan.size() > 2) {
        for (size_t i = plan.size() - 2; i > 0; --i) plan.push_back(plan[i]);
    }
    return plan;
}

// The duration a planned picture keeps whatever the frame duration: a
// hold, or its own duration times the repeat.
std::optional<int64_t> KeptTime(const std::vector<PlannedPicture>& plan, size_t index,
                                const std::vector<std::optional<int64_t>>& own, const Timing& timing) {
    if (index == 0 && timing.holdFirst) return timing.holdFirst;
    if (index + 1 == plan.size() && timing.holdLast) return timing.holdLast;
    const std::optional<int64_t> time = OwnOf(own, plan[index].source);
    return time ? std::optional<int64_t>(*time * std::max(timing.repeat, 1)) : std::nullopt;
}

// The rate at which the frames without a kept time fill what the kept
// times leave of the length: their count over the time left.
std::optional<ExactRate> LengthRate(int64_t plainFrames, int64_t leftMs) {
    if (plainFrames < 1 || leftMs < 1) return std::nullopt;
    int64_t rate = plainFrames * 1000;
    int64_t scale = leftMs;
    const int64_t common = std::gcd(rate, scale);
    rate /= common;
    scale /= common;
    if (rate > UINT32_MAX || scale > UINT32_MAX) return std::nullopt;
    return ExactRate{uint32_t(rate), uint32_t(scale)};
}

}  // namespace

int64_t FramePlan::Frames() const {
    int64_t frames = 0;
    for (const PlannedPicture& picture : pictures) frames += picture.frames;
    return frames;
}

FramePlan PlanPictures(int32_t pictures, const std::vector<std::optional<int64_t>>& own,
                       const Timing& timing, double frameMs) {
    FramePlan plan{Sequence(pictures, timing), std::nullopt};
    if (timing.length) {
        int64_t plainFrames = 0;
        int64_t leftMs = *timing.length;
        for (size_t i = 0; i < plan.pictures.size(); ++i) {
            const std::optional<int64_t> kept = KeptTime(plan.pictures, i, own, timing);
            if (kept) leftMs -= *kept;
            else plainFrames += plan.pictures[i].frames;
        }
        plan.rate = LengthRate(plainFrames, leftMs);
        if (!plan.rate) return plan;
        frameMs = double(plan.rate->scale) * 1000.0 / plan.rate->rate;
    }
    for (size_t i = 0; i < plan.pictures.size(); ++i) {
        const std::optional<int64_t> kept = KeptTime(plan.pictures, i, own, timing);
        if (kept) plan.pictures[i].frames = FramesFor(*kept, frameMs);
    }
    return plan;
}

}  // namespace sw::frames
