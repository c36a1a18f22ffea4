#pragma once

#include <cstdint>
#include <vector>

#include "platform/avifile/AviFile.h"

namespace sw::avifile {

// One entry of the OpenDML super index: a standard index chunk of one segment.
struct SuperIndexEntry {
    uint64_t offset;    // of the index chunk's header
    uint32_t size;      // of the whole index chunk
    uint32_t duration;  // samples it indexes
};

// Room kept in the header for super index entries, one per segment of about
// 1 GiB.
constexpr uint32_t kSuperIndexCapacity = 256;

// Everything the header of the file says, known in full only at completion.
struct HeaderValues {
    AVISTREAMINFO info{};        // as the caller gave it, with the final handler code
    std::vector<uint8_t> format;  // the stream format (strf)
    uint32_t chunkId = 0;         // "00dc" or "00db"
    uint32_t totalFrames = 0;
    uint32_t firstSegmentFrames = 0;
    uint32_t largestChunk = 0;
    std::vector<SuperIndexEntry> superIndex;
};

// The header list ("hdrl") that follows the file's "RIFF AVI " start. Its
// length depends only on the format and the name, so the completed header
// overwrites the first one exactly.
std::vector<uint8_t> BuildHeaderList(const HeaderValues& values);

// The stream name stored in strn: szName up to its first NUL (all 64 bytes
// when it has none).
std::vector<uint8_t> StreamName(const AVISTREAMINFO& info);

}  // namespace sw::avifile
