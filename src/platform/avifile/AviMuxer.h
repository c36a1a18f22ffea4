#pragma once

#include <cstdint>
#include <vector>

#include "platform/avifile/AviHeader.h"
#include "platform/avifile/OutputFile.h"
#include "platform/avifile/RiffChunks.h"

namespace sw::avifile {

// Lays out one video stream as an OpenDML AVI file: the first RIFF "AVI "
// segment with idx1, further RIFF "AVIX" segments of about 1 GiB each, a
// standard index (ix00) closing every segment's movi list and the super index
// in the stream header pointing at them. Headers are written with the first
// sample and rewritten with the true counts when the file is completed.
class AviMuxer {
public:
    int32_t Open(const char* path);

    bool HasStream() const { return hasStream_; }
    int32_t CreateStream(const AVISTREAMINFO& info);
    // The handler code stored in the stream header, when a compressor chose it.
    void SetHandler(uint32_t handler) { values_.info.fccHandler = handler; }

    // The stream format; fixed once a sample was written.
    int32_t SetFormat(const void* format, size_t size);
    bool HasFormat() const { return !values_.format.empty(); }

    // Writes one sample at start (-1: after the last); empty samples fill a gap.
    int32_t WriteSample(int32_t start, const void* data, size_t size, bool key);
    // Where a sample asked for at `start` goes when `next` is the first free
    // one (-1 when it may not: an earlier sample, or too far ahead).
    static int64_t Position(int32_t start, int64_t next);
    int64_t SampleCount() const { return int64_t(index_.size()); }

    // Closes the last segment, rewrites the header, closes the file and puts
    // it in place of whatever its path held. A file that never got its format
    // is no movie: it is abandoned instead, as is one whose writing failed.
    int32_t Complete();
    // Closes and removes the unfinished file; its path keeps what it held.
    void Abandon();

private:
    struct IndexEntry {
        uint64_t offset;  // of the chunk header
        uint32_t size;
        bool key;
    };
    struct Segment {
        ChunkMark riff;
        ChunkMark movi;  // at the "movi" code; index offsets count from here
        size_t firstEntry;
    };

    bool StartFile();
    bool WriteChunk(const void* data, uint32_t size, bool key);
    bool EndSegment();
    bool StartExtraSegment();
    bool WriteStandardIndex(const Segment& segment);
    bool WriteLegacyIndex(const Segment& segment);

    OutputFile out_;
    HeaderValues values_;
    uint64_t headerListAt_ = 0;
    bool hasStream_ = false;
    bool started_ = false;
    bool completed_ = false;
    std::vector<IndexEntry> index_;
    std::vector<Segment> segments_;
};

}  // namespace sw::avifile
