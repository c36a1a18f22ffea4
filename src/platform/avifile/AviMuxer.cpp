/*
 * Writes samples to disk as they arrive and records each one in index_, from which the segment
 * indexes and the final counts are later made. The order is Open, CreateStream, SetFormat, any
 * number of WriteSample calls, then Complete or Abandon. The first sample starts the file with a
 * provisional header; WriteChunk closes a full segment and opens the next. Complete ends the last
 * segment and only then rewrites the header, because the super index gains an entry as each
 * segment ends.
 */
#include "platform/avifile/AviMuxer.h"

#include <algorithm>
#include <cstring>

#include "platform/avifile/ByteWriter.h"
#include "platform/vcm/FourCCs.h"
#include "platform/vcm/InputFormat.h"
#include "platform/vcm/VcmTypes.h"

namespace sw::avifile {
namespace {

using vcm::MakeCode;

// Segments stop growing past this, keeping every RIFF size and every offset
// inside a segment well within 32 bits.
constexpr uint64_t kSegmentBytes = uint64_t(1) << 30;
// Keeps sample sizes below bit 31, which the standard index uses to mark samples that are not key
// frames.
constexpr uint32_t kMaxChunkBytes = uint32_t(1) << 30;
constexpr size_t kMaxFormatBytes = size_t(1) << 16;
// Samples a single write may skip over (left empty).
constexpr int64_t kMaxGap = int64_t(1) << 16;
constexpr uint32_t kNotKeyFrame = 0x80000000u;

bool FitsIn32(uint64_t value) { return value <= UINT32_MAX; }

bool SaneFormat(const void* format, size_t size) {
    vcm::BITMAPINFOHEADER header;
    if (format == nullptr || size < sizeof header || size > kMaxFormatBytes) {
        return false;
    }
    std::memcpy(&header, format, sizeof header);
    return header.biSize >= sizeof header && header.biSize <= size && header.biWidth > 0 &&
           header.biWidth <= vcm::kMaxFrameSide && header.biHeight != 0 &&
           std::abs(header.biHeight) <= vcm::kMaxFrameSide;
}

}  // namespace

int32_t AviMuxer::Open(const char* path) {
    return out_.Open(path) ? AVIERR_OK : AVIERR_FILEOPEN;
}

int32_t AviMuxer::CreateStream(const AVISTREAMINFO& info) {
    if (hasStream_ || started_) {
        return AVIERR_UNSUPPORTED;
    }
    const RECT& frame = info.rcFrame;
    for (int32_t side : {frame.left, frame.top, frame.right, frame.bottom}) {
        // The stream header stores these as 16 bits, where 40000 would read back as -25536.
        if (side < INT16_MIN || side > INT16_MAX) {
            return AVIERR_BADPARAM;
        }
    }
    if (info.dwScale == 0 || info.dwRate == 0) {
        return AVIERR_BADPARAM;
    }
    values_.info = info;
    values_.chunkId = MakeCode("00dc");
    hasStream_ = true;
    return AVIERR_OK;
}

int32_t AviMuxer::SetFormat(const void* format, size_t size) {
    if (!hasStream_) {
        return AVIERR_BADHANDLE;
    }
    if (!SaneFormat(format, size)) {
        return AVIERR_BADFORMAT;
    }
    const auto* bytes = static_cast<const uint8_t*>(format);
    const std::vector<uint8_t> given(bytes, bytes + size);
    if (started_) {
        // The format is in the file already; only the same one again will do.
        return given == values_.format ? AVIERR_OK : AVIERR_UNSUPPORTED;
    }
    vcm::BITMAPINFOHEADER header;
    std::memcpy(&header, format, sizeof header);
    values_.format = given;
    // Uncompressed frames get their own chunk code. It is repeated in each sample's chunk and in
    // the indexes, so it must be settled before the first sample.
    values_.chunkId = header.biCompression == vcm::BI_RGB ? MakeCode("00db") : MakeCode("00dc");
    return AVIERR_OK;
}

bool AviMuxer::StartFile() {
    const ChunkMark riff = BeginList(out_, MakeCode("RIFF"), MakeCode("AVI "));
    headerListAt_ = out_.Position();
    const std::vector<uint8_t> header = BuildHeaderList(values_);
    out_.Append(header.data(), header.size());
    const ChunkMark movi = BeginList(out_, MakeCode("LIST"), MakeCode("movi"));
    segments_.push_back({riff, movi, 0});
    // One check covers all the writes above, since OutputFile stays failed after its first error.
    started_ = !out_.Failed();
    return started_;
}

int64_t AviMuxer::Position(int32_t start, int64_t next) {
    // With next at 10, -1 gives 10 and 12 gives 12, while 9 (already written) and 70000 (a gap
    // over 65536) give -1.
    const int64_t at = start == -1 ? next : start;
    return at < next || at - next > kMaxGap ? -1 : at;
}

int32_t AviMuxer::WriteSample(int32_t start, const void* data, size_t size, bool key) {
    if (completed_ || !HasFormat()) {
        return completed_ ? AVIERR_BADHANDLE : AVIERR_BADFORMAT;
    }
    const auto next = int64_t(index_.size());
    const int64_t at = Position(start, next);
    if (at < 0 || size > kMaxChunkBytes) {
        return size > kMaxChunkBytes ? AVIERR_BADSIZE : AVIERR_BADPARAM;
    }
    if (!started_ && !StartFile()) {
        return AVIERR_FILEWRITE;
    }
    // Each filler adds one index entry, keeping an entry's place in index_ equal to its sample
    // number. A start of 12 with 10 samples written fills 10 and 11.
    for (int64_t gap = next; gap < at; ++gap) {
        if (!WriteChunk(nullptr, 0, false)) {
            return AVIERR_FILEWRITE;
        }
    }
    return WriteChunk(data, uint32_t(size), key) ? AVIERR_OK : AVIERR_FILEWRITE;
}

bool AviMuxer::WriteChunk(const void* data, uint32_t size, bool key) {
    // StartExtraSegment grows segments_, which can move its elements, so this reference must not
    // be used after that call.
    const Segment& segment = segments_.back();
    const uint64_t chunkBytes = 8 + uint64_t(size) + size % 2;
    const uint64_t riffStart = segment.riff.data - 8;
    // A segment without samples is never full, so even the largest sample finds a place. The
    // indexes are not counted in this test and come on top of the limit.
    const bool segmentFull = index_.size() > segment.firstEntry &&
                             out_.Position() + chunkBytes - riffStart > kSegmentBytes;
    if (segmentFull && (!EndSegment() || !StartExtraSegment())) {
        return false;
    }
    const uint64_t offset = out_.Position();
    if (!out_.AppendChunk(values_.chunkId, data, size)) {
        return false;
    }
    index_.push_back({offset, size, key});
    values_.largestChunk = std::max(values_.largestChunk, size);
    return true;
}

bool AviMuxer::WriteStandardIndex(const Segment& segment) {
    if (values_.superIndex.size() >= kSuperIndexCapacity) {
        return false;
    }
    const size_t count = index_.size() - segment.firstEntry;
    ByteWriter ix;
    const ChunkMark chunk = BeginChunk(ix, MakeCode("ix00"));
    ix.U16(2);  // longs per entry
    ix.U8(0);   // sub-type
    ix.U8(1);   // an index of chunks
    ix.U32(uint32_t(count));
    ix.U32(values_.chunkId);
    ix.U64(segment.movi.data);
    ix.U32(0);
    for (size_t i = segment.firstEntry; i < index_.size(); ++i) {
        const IndexEntry& entry = index_[i];
        // Points at the sample's data, past its 8-byte chunk header, so the first sample of a
        // segment has offset 12: the 4-byte "movi" code plus 8.
        const uint64_t dataOffset = entry.offset + 8 - segment.movi.data;
        if (!FitsIn32(dataOffset)) {
            return false;
        }
        ix.U32(uint32_t(dataOffset));
        ix.U32(entry.size | (entry.key ? 0 : kNotKeyFrame));
    }
    EndChunk(ix, chunk);
    const uint64_t offset = out_.Position();
    if (!out_.Append(ix.Bytes().data(), ix.Bytes().size())) {
        return false;
    }
    values_.superIndex.push_back({offset, uint32_t(ix.Bytes().size()), uint32_t(count)});
    return true;
}

bool AviMuxer::WriteLegacyIndex(const Segment& segment) {
    ByteWriter idx;
    const ChunkMark chunk = BeginChunk(idx, MakeCode("idx1"));
    for (size_t i = segment.firstEntry; i < index_.size(); ++i) {
        const IndexEntry& entry = index_[i];
        idx.U32(values_.chunkId);
        idx.U32(entry.key ? AVIIF_KEYFRAME : 0);
        // Unlike the standard index, this points at the chunk header, so the first sample has
        // offset 4. The value fits 32 bits because WriteStandardIndex has already checked the same
        // entries.
        idx.U32(uint32_t(entry.offset - segment.movi.data));
        idx.U32(entry.size);
    }
    EndChunk(idx, chunk);
    return out_.Append(idx.Bytes().data(), idx.Bytes().size());
}

// Ends the movi list with the segment's standard index; the first segment
// also gets the legacy index, for readers that know nothing of OpenDML.
bool AviMuxer::EndSegment() {
    const Segment segment = segments_.back();
    // The index goes out before the movi list is closed, so that the list's size includes it.
    if (!WriteStandardIndex(segment) || !EndChunk(out_, segment.movi)) {
        return false;
    }
    if (segments_.size() == 1) {
        if (!WriteLegacyIndex(segment)) {
            return false;
        }
        // No later segment has begun yet, so index_ holds just the first segment's samples.
        values_.firstSegmentFrames = uint32_t(index_.size());
    }
    return EndChunk(out_, segment.riff);
}

bool AviMuxer::StartExtraSegment() {
    if (segments_.size() >= kSuperIndexCapacity) {
        return false;
    }
    const ChunkMark riff = BeginList(out_, MakeCode("RIFF"), MakeCode("AVIX"));
    const ChunkMark movi = BeginList(out_, MakeCode("LIST"), MakeCode("movi"));
    segments_.push_back({riff, movi, index_.size()});
    return !out_.Failed();
}

int32_t AviMuxer::Complete() {
    if (completed_) {
        return AVIERR_OK;
    }
    if (!HasFormat()) {
        Abandon();
        return AVIERR_OK;
    }
    // Set before the writing, so no sample is accepted from here on, whatever the outcome.
    completed_ = true;
    values_.totalFrames = uint32_t(index_.size());
    // A stream with a format but no samples gets its file started here and becomes a movie of zero
    // frames.
    bool written = (started_ || StartFile()) && EndSegment();
    if (written) {
        const std::vector<uint8_t> header = BuildHeaderList(values_);
        written = out_.WriteAt(headerListAt_, header.data(), header.size());
    }
    if (!written) {
        out_.Abandon();
        return AVIERR_FILEWRITE;
    }
    return out_.Finish() ? AVIERR_OK : AVIERR_FILEWRITE;
}

void AviMuxer::Abandon() {
    completed_ = true;
    out_.Abandon();
}

}  // namespace sw::avifile
