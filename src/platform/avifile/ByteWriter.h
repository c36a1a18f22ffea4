#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace sw::avifile {

// Little-endian bytes for RIFF structures, with chunks and lists whose sizes
// are filled in when they end.
class ByteWriter {
public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void U16(uint16_t value) { Raw(&value, sizeof value); }
    void U32(uint32_t value) { Raw(&value, sizeof value); }
    void U64(uint64_t value) { Raw(&value, sizeof value); }
    void Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    void Raw(const void* data, size_t size) {
        const auto* first = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), first, first + size);
    }

    // Starts a chunk (code and size) or a list (code, size and list type);
    // returns the mark that End takes.
    size_t BeginChunk(uint32_t id) {
        U32(id);
        U32(0);
        return bytes_.size();
    }
    size_t BeginList(uint32_t id, uint32_t type) {
        const size_t mark = BeginChunk(id);
        U32(type);
        return mark;
    }
    // Fills in the size and pads the chunk to an even length.
    void End(size_t mark) {
        const auto size = uint32_t(bytes_.size() - mark);
        std::memcpy(bytes_.data() + mark - 4, &size, 4);
        if (size % 2 != 0) {
            U8(0);
        }
    }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace sw::avifile
