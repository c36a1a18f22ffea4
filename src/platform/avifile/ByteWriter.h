#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/avifile/RiffChunks.h"

namespace sw::avifile {

// Little-endian bytes for RIFF structures built in memory; chunks whose sizes
// are filled in when they end go through BeginChunk/EndChunk (RiffChunks.h).
class ByteWriter {
public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void U16(uint16_t value) { Append(&value, sizeof value); }
    void U32(uint32_t value) { Append(&value, sizeof value); }
    void U64(uint64_t value) { Append(&value, sizeof value); }
    void Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }

    uint64_t Position() const { return bytes_.size(); }
    bool Append(const void* data, size_t size) {
        const auto* first = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), first, first + size);
        return true;
    }
    // Overwrites bytes that were appended before.
    bool WriteAt(uint64_t offset, const void* data, size_t size) {
        if (offset + size > bytes_.size()) {
            return false;
        }
        std::memcpy(bytes_.data() + offset, data, size);
        return true;
    }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace sw::avifile
