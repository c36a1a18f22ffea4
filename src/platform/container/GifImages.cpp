#include "platform/container/GifImages.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>

namespace sw::container {
namespace {

// Below this many pixels a second thread costs more than it saves.
constexpr size_t kSplitPixels = 1 << 16;
constexpr uint8_t kLeaveInPlace = 1 << 2;  // disposal: the next image draws over this one
constexpr uint8_t kHasTransparency = 1;
constexpr uint8_t kFullColourTable = 0x80 | 7;  // present, 2^(7+1) entries
constexpr uint8_t kGlobalColourTable = kFullColourTable | 7 << 4;  // and 8 bits a primary

void PutWord(std::vector<uint8_t>& out, int value) {
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t((value >> 8) & 0xFF));
}

void PutColours(std::vector<uint8_t>& out, const uint32_t* palette) {
    for (int i = 0; i < 256; ++i) {
        out.push_back(uint8_t(palette[i] >> 16));
        out.push_back(uint8_t(palette[i] >> 8));
        out.push_back(uint8_t(palette[i]));
    }
}

int SquaredDistance(uint32_t a, uint32_t b) {
    int sum = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        sum += d * d;
    }
    return sum;
}

bool HasZeroByte(uint64_t v) {
    return ((v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull) != 0;
}

void GatherPixel(uint8_t now, uint8_t was, uint8_t clear, int& before, uint8_t*& to) {
    const bool same = now == was && now != before;
    *to = same ? clear : now;
    before = *to++;
}

}  // namespace

GifImages::GifImages(int width, int height, int keptDistance)
    : width_(width), height_(height), keptDistance_(keptDistance),
      shown_(size_t(width) * size_t(height)), frame_(shown_.size()) {}

void GifImages::SetNearColours(const uint32_t* palette) {
    std::copy(palette, palette + 256, palette_.begin());
    near_.assign(256 * 256, 0);
    if (keptDistance_ <= 0) return;
    const int limit = keptDistance_ * keptDistance_;
    for (int shown = 0; shown < 256; ++shown) {
        for (int now = 0; now < 256; ++now) {
            const bool kept = SquaredDistance(palette[shown], palette[now]) <= limit;
            near_[size_t(shown) * 256 + size_t(now)] = kept ? 0xFF : 0;
        }
    }
}

void GifImages::TakeFrame(const uint8_t* rows, ptrdiff_t stride) {
    for (int y = 0; y < height_; ++y) {
        std::memcpy(frame_.data() + size_t(y) * size_t(width_), rows + y * stride, size_t(width_));
    }
}

// Changed pixels all lie in the changed rectangle: the indices they take
// are counted here, in the same pass.
void GifImages::KeepNearColours() {
    const uint8_t* near = near_.data();
    const uint8_t* shown = shown_.data();
    uint8_t* frame = frame_.data();
    // Four tables, so that runs of one index do not wait on each other's stores.
    uint8_t used[4][256] = {};
    const size_t count = frame_.size();
    size_t i = 0;
    const auto keep = [&](size_t at, uint8_t* lane) {
        const uint8_t was = shown[at];
        const uint8_t kept = near[size_t(was) << 8 | frame[at]];  // all ones or none
        const uint8_t now = uint8_t((was & kept) | (frame[at] & ~kept));
        frame[at] = now;
        lane[now] |= uint8_t(now != was);
    };
    for (; i + 8 <= count; i += 8) {
        // Runs of unchanged pixels (a still background) pass eight at a time.
        uint64_t now, was;
        std::memcpy(&now, frame + i, 8);
        std::memcpy(&was, shown + i, 8);
        if (now == was) continue;
        for (size_t lane = 0; lane < 8; ++lane) keep(i + lane, used[lane % 4]);
    }
    for (; i < count; ++i) keep(i, used[0]);
    freeIndex_ = -1;
    for (int index = 0; index < 256 && freeIndex_ < 0; ++index) {
        if (!(used[0][index] | used[1][index] | used[2][index] | used[3][index])) freeIndex_ = index;
    }
}

GifImages::Rectangle GifImages::ChangedRectangle() const {
    int top = height_, bottom = -1, left = width_, right = -1;
    for (int y = 0; y < height_; ++y) {
        const uint8_t* now = frame_.data() + size_t(y) * size_t(width_);
        const uint8_t* was = shown_.data() + size_t(y) * size_t(width_);
        if (std::memcmp(now, was, size_t(width_)) == 0) continue;
        top = std::min(top, y);
        bottom = y;
        int x = 0;
        while (now[x] == was[x]) ++x;
        left = std::min(left, x);
        x = width_ - 1;
        while (now[x] == was[x]) --x;
        right = std::max(right, x);
    }
    // An unchanged frame still needs an image: one pixel, as it is.
    if (bottom < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

// An unchanged pixel is transparent, unless it carries on a run of its own
// colour: either shows the same, and the run packs into longer strings.
void GifImages::Gather(const Rectangle& area, int transparent) {
    pixels_.resize(size_t(area.width) * size_t(area.height));
    uint8_t* to = pixels_.data();
    int before = -1;
    for (int y = area.top; y < area.top + area.height; ++y) {
        const size_t row = size_t(y) * size_t(width_) + size_t(area.left);
        uint8_t* now = frame_.data() + row;
        uint8_t* was = shown_.data() + row;
        if (transparent < 0) {
            std::memcpy(to, now, size_t(area.width));
            to += area.width;
        } else {
            const uint8_t clear = uint8_t(transparent);
            int x = 0;
            for (; x + 8 <= area.width; x += 8) {
                // Eight pixels alike: all unchanged inside a transparent run, or all changed.
                uint64_t a, b;
                std::memcpy(&a, now + x, 8);
                std::memcpy(&b, was + x, 8);
                const uint64_t differ = a ^ b;
                if (differ == 0 && before == clear) {
                    std::memset(to, clear, 8);
                    to += 8;
                    continue;
                }
                if (!HasZeroByte(differ)) {
                    std::memcpy(to, now + x, 8);
                    to += 8;
                    before = now[x + 7];
                    continue;
                }
                for (int i = x; i < x + 8; ++i) GatherPixel(now[i], was[i], clear, before, to);
            }
            for (; x < area.width; ++x) GatherPixel(now[x], was[x], clear, before, to);
        }
        std::memcpy(was, now, size_t(area.width));
    }
}

// Two halves, the second on a thread of its own; either one's failure is
// raised once both are done.
BitRun GifImages::CompressInHalves() {
    const size_t count = pixels_.size(), half = count / 2;
    BitRun first, second;
    std::exception_ptr failures[2];
    const auto compressSecond = [&] {
        try {
            second = codes_[1].Compress(pixels_.data() + half, count - half, false, true);
        } catch (...) {
            failures[1] = std::current_exception();
        }
    };
    std::thread helper;
    try {
        helper = std::thread(compressSecond);
    } catch (const std::system_error&) {
        compressSecond();  // no thread to be had: the same stream, one half after the other
    }
    try {
        first = codes_[0].Compress(pixels_.data(), half, true, false);
    } catch (...) {
        failures[0] = std::current_exception();
    }
    if (helper.joinable()) helper.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    first.Append(second);
    return first;
}

// The image's code size, its codes in blocks of at most 255 bytes, an empty block.
void GifImages::Compress(std::vector<uint8_t>& packet) {
    const size_t count = pixels_.size();
    const BitRun run = count < kSplitPixels ? codes_[0].Compress(pixels_.data(), count, true, true)
                                            : CompressInHalves();
    packet.push_back(8);
    for (size_t at = 0; at < run.bytes.size(); at += 255) {
        const size_t size = std::min<size_t>(255, run.bytes.size() - at);
        packet.push_back(uint8_t(size));
        packet.insert(packet.end(), run.bytes.begin() + ptrdiff_t(at), run.bytes.begin() + ptrdiff_t(at + size));
    }
    packet.push_back(0);
}

std::vector<uint8_t> GifImages::Encode(const uint8_t* rows, ptrdiff_t stride, const uint32_t* palette,
                                       int delay) {
    std::vector<uint8_t> packet;
    TakeFrame(rows, stride);
    const bool first = !started_;
    if (first) {
        SetNearColours(palette);
        static const char kSignature[] = "GIF89a";
        packet.insert(packet.end(), kSignature, kSignature + 6);
        PutWord(packet, width_);
        PutWord(packet, height_);
        packet.push_back(kGlobalColourTable);
        packet.push_back(0);  // background colour
        packet.push_back(0);  // square pixels
        PutColours(packet, palette);
        started_ = true;
    }
    // A frame with colours of its own is stored whole with its own table:
    // an index it shares with the shown pixels may not be their colour.
    const bool ownColours = !std::equal(palette_.begin(), palette_.end(), palette);
    Rectangle area{0, 0, width_, height_};
    int transparent = -1;
    if (!first && !ownColours && shownInTable_) {
        KeepNearColours();
        area = ChangedRectangle();
        transparent = freeIndex_;
    }
    shownInTable_ = !ownColours;
    packet.insert(packet.end(), {0x21, 0xF9, 4});
    packet.push_back(uint8_t(kLeaveInPlace | (transparent >= 0 ? kHasTransparency : 0)));
    PutWord(packet, std::clamp(delay, 0, 0xFFFF));
    packet.push_back(uint8_t(std::max(transparent, 0)));
    packet.push_back(0);
    packet.push_back(0x2C);
    PutWord(packet, area.left);
    PutWord(packet, area.top);
    PutWord(packet, area.width);
    PutWord(packet, area.height);
    packet.push_back(ownColours ? kFullColourTable : 0);
    if (ownColours) PutColours(packet, palette);
    Gather(area, transparent);
    Compress(packet);
    return packet;
}

}  // namespace sw::container
