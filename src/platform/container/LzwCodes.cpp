#include "platform/container/LzwCodes.h"

#include <algorithm>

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

LzwCodes::LzwCodes() : entries_(kSlots, kEmpty) {}

void LzwCodes::Reset() {
    std::fill(entries_.begin(), entries_.end(), kEmpty);
}

BitRun LzwCodes::Compress(const uint8_t* pixels, size_t count, bool first, bool last) {
    // At most one code of at most 12 bits a pixel, and the clear and end codes.
    std::vector<uint8_t> bytes(count * 2 + 16);
    uint8_t* out = bytes.data();
    uint32_t* entries = entries_.data();
    uint64_t pending = 0;
    int pendingBits = 0;
    uint32_t next = kFirstFree;  // the next string's code
    int width = 9;
    const auto put = [&](uint32_t code) {
        pending |= uint64_t(code) << pendingBits;
        pendingBits += width;
        if (pendingBits >= 32) {
            for (int i = 0; i < 4; ++i) *out++ = uint8_t(pending >> (8 * i));
            pending >>= 32;
            pendingBits -= 32;
        }
    };
    const auto clear = [&] {
        Reset();
        next = kFirstFree;
        width = 9;
    };
    clear();
    if (first) put(kClear);
    uint32_t prefix = pixels[0];
    for (size_t i = 1; i < count; ++i) {
        const uint32_t key = prefix << 8 | pixels[i];
        uint32_t slot = (key * 2654435761u) >> 19;  // the top 13 bits
        uint32_t entry = entries[slot];
        while (entry != kEmpty && entry >> 12 != key) {
            slot = (slot + 1) & (kSlots - 1);
            entry = entries[slot];
        }
        if (entry != kEmpty) {
            prefix = entry & 0xFFF;
            continue;
        }
        put(prefix);
        if (next < kCodeLimit) {
            entries[slot] = key << 12 | next++;
            if (next > (1u << width) && width < 12) ++width;
        } else {
            put(kClear);
            clear();
        }
        prefix = pixels[i];
    }
    put(prefix);
    // A decoder adds a string for every code but the first after a clear,
    // one behind: the closing code has the width it reads after that.
    const bool decoderAdds = next > kFirstFree && next < kCodeLimit;
    if (decoderAdds && next + 1 > (1u << width) && width < 12) ++width;
    put(last ? kEnd : kClear);
    const size_t bits = size_t(out - bytes.data()) * 8 + size_t(pendingBits);
    for (; pendingBits > 0; pendingBits -= 8, pending >>= 8) *out++ = uint8_t(pending);
    bytes.resize((bits + 7) / 8);
    return BitRun{std::move(bytes), bits};
}

}  // namespace sw::container
