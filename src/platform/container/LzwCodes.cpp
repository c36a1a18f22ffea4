#include "platform/container/LzwCodes.h"

#include <cstring>

namespace sw::container {

void BitRun::Append(const BitRun& other) {
    const size_t at = bits / 8;
    const int shift = int(bits % 8);
    bytes.resize(at + other.bytes.size() + 1, 0);
    for (size_t i = 0; i < other.bytes.size(); ++i) {
        const uint32_t value = uint32_t(other.bytes[i]) << shift;
        bytes[at + i] = uint8_t(bytes[at + i] | value);
        bytes[at + i + 1] = uint8_t(value >> 8);
    }
    bits += other.bits;
    bytes.resize((bits + 7) / 8);
    // Bits past the end stay zero, so the next run can be or-ed in.
    if (bits % 8) bytes.back() = uint8_t(bytes.back() & ((1u << (bits % 8)) - 1));
}

LzwCodes::LzwCodes() : keys_(kSlots, 0), codes_(kSlots, 0) {}

void LzwCodes::Reset() {
    std::memset(keys_.data(), 0, keys_.size() * sizeof keys_[0]);
    next_ = kFirstFree;
    width_ = 9;
    emitted_ = false;
}

BitRun LzwCodes::Compress(const uint8_t* pixels, size_t count, bool first, bool last) {
    // At most one code of at most 12 bits a pixel, and the clear and end codes.
    std::vector<uint8_t> bytes(count * 2 + 16);
    uint8_t* out = bytes.data();
    uint64_t pending = 0;
    int pendingBits = 0;
    size_t bits = 0;
    const auto put = [&](uint32_t code) {
        pending |= uint64_t(code) << pendingBits;
        pendingBits += width_;
        bits += size_t(width_);
        if (pendingBits >= 32) {
            for (int i = 0; i < 4; ++i) *out++ = uint8_t(pending >> (8 * i));
            pending >>= 32;
            pendingBits -= 32;
        }
    };
    Reset();
    if (first) put(kClear);
    uint32_t prefix = pixels[0];
    for (size_t i = 1; i < count; ++i) {
        const uint32_t key = (prefix << 8 | pixels[i]) + 1;
        uint32_t slot = (key * 2654435761u) >> 19;  // the top 13 bits
        while (keys_[slot] != 0 && keys_[slot] != key) slot = (slot + 1) & (kSlots - 1);
        if (keys_[slot] == key) {
            prefix = codes_[slot];
            continue;
        }
        put(prefix);
        emitted_ = true;
        if (next_ < kCodeLimit) {
            keys_[slot] = key;
            codes_[slot] = uint16_t(next_++);
            if (next_ > (1u << width_) && width_ < 12) ++width_;
        } else {
            put(kClear);
            Reset();
        }
        prefix = pixels[i];
    }
    put(prefix);
    // A decoder adds a string for every code but the first after a clear,
    // one behind: the closing code has the width it reads after that.
    if (emitted_ && next_ < kCodeLimit && next_ + 1 > (1u << width_) && width_ < 12) ++width_;
    put(last ? kEnd : kClear);
    for (; pendingBits > 0; pendingBits -= 8, pending >>= 8) *out++ = uint8_t(pending);
    bytes.resize((bits + 7) / 8);
    return BitRun{std::move(bytes), bits};
}

}  // namespace sw::container
