#pragma once

#include <cstdint>

namespace sw::avifile {

// Where a chunk opened by BeginChunk or BeginList keeps its data: the offset
// just past its size field (for a list, the offset of its type code).
struct ChunkMark {
    uint64_t data = 0;
};

// The one way a RIFF chunk or list whose size is known only when it ends is
// written, into memory (ByteWriter) or into the file (OutputFile). A sink has
// Position(), Append(data, size) and WriteAt(offset, data, size), the last two
// returning false on failure.
template <class Sink>
ChunkMark BeginChunk(Sink& out, uint32_t id) {
    const uint32_t header[2] = {id, 0};
    out.Append(header, sizeof header);
    return {out.Position()};
}

template <class Sink>
ChunkMark BeginList(Sink& out, uint32_t id, uint32_t type) {
    const ChunkMark mark = BeginChunk(out, id);
    out.Append(&type, sizeof type);
    return mark;
}

// Fills in the size of everything written since the mark and pads the chunk
// to an even length; false when the size does not fit or the sink failed.
template <class Sink>
bool EndChunk(Sink& out, ChunkMark mark) {
    const uint64_t size = out.Position() - mark.data;
    if (size > UINT32_MAX) {
        return false;
    }
    const auto size32 = uint32_t(size);
    static const uint8_t pad = 0;
    return out.WriteAt(mark.data - 4, &size32, sizeof size32) &&
           (size % 2 == 0 || out.Append(&pad, 1));
}

}  // namespace sw::avifile
