/*
 * Builds the AVI header list in memory from one HeaderValues and returns it as bytes, touching no
 * file itself. The main header, the stream list and the extended header are nested chunks: each is
 * opened with a mark and closed with EndChunk, which fills in its size, so inner chunks must close
 * before outer ones. AviMuxer writes the result ahead of the first sample with the counts still at
 * zero, then overwrites it at completion, so its length must not change between the two.
 */
#include "platform/avifile/AviHeader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/avifile/ByteWriter.h"
#include "platform/vcm/FourCCs.h"
#include "platform/vcm/VcmTypes.h"

namespace sw::avifile {
namespace {

using vcm::MakeCode;

constexpr uint32_t kHasIndex = 0x10;
constexpr uint32_t kIsInterleaved = 0x100;
constexpr uint32_t kTrustChunkType = 0x800;
constexpr uint32_t kExtendedHeaderBytes = 248;

// Callers compute in double, so a result past 32 bits is limited to UINT32_MAX here rather than
// wrapped.
uint32_t ClampTo32(double value) {
    return uint32_t(std::clamp(std::llround(value), 0LL, (long long)UINT32_MAX));
}

// A rate of 30000 with a scale of 1001 gives 33366.67, stored as 33367.
uint32_t MicrosecondsPerFrame(const AVISTREAMINFO& info) {
    return info.dwRate == 0 ? 0 : ClampTo32(1e6 * info.dwScale / info.dwRate);
}

// Reckons as if every sample were as large as the largest: 50000 bytes at 30 samples a second
// gives 1500000.
uint32_t MaxBytesPerSecond(const HeaderValues& values) {
    const AVISTREAMINFO& info = values.info;
    return info.dwScale == 0 ? 0
                             : ClampTo32(double(values.largestChunk) * info.dwRate / info.dwScale);
}

vcm::BITMAPINFOHEADER FormatHeader(const HeaderValues& values) {
    vcm::BITMAPINFOHEADER header{};
    if (values.format.size() >= sizeof header) {
        std::memcpy(&header, values.format.data(), sizeof header);
    }
    return header;
}

void WriteMainHeader(ByteWriter& out, const HeaderValues& values) {
    const vcm::BITMAPINFOHEADER format = FormatHeader(values);
    const ChunkMark avih = BeginChunk(out, MakeCode("avih"));
    out.U32(MicrosecondsPerFrame(values.info));
    out.U32(MaxBytesPerSecond(values));
    out.U32(0);  // padding granularity
    out.U32(kHasIndex | kIsInterleaved | kTrustChunkType);
    // Only the first RIFF segment is counted here; the stream header and dmlh carry the total over
    // all segments.
    out.U32(values.firstSegmentFrames);
    out.U32(0);  // initial frames
    out.U32(1);  // streams
    out.U32(values.largestChunk);
    out.U32(uint32_t(format.biWidth));
    // A negative height marks rows stored top-down; the main header takes only the magnitude.
    out.U32(uint32_t(std::abs(format.biHeight)));
    out.Zeros(16);
    EndChunk(out, avih);
}

void WriteStreamHeader(ByteWriter& out, const HeaderValues& values) {
    const AVISTREAMINFO& info = values.info;
    const ChunkMark strh = BeginChunk(out, MakeCode("strh"));
    out.U32(info.fccType);
    out.U32(info.fccHandler);
    out.U32(info.dwFlags);
    out.U16(info.wPriority);
    out.U16(info.wLanguage);
    out.U32(info.dwInitialFrames);
    out.U32(info.dwScale);
    out.U32(info.dwRate);
    out.U32(info.dwStart);
    out.U32(values.totalFrames);
    out.U32(values.largestChunk);
    out.U32(info.dwQuality);
    out.U32(0);  // video samples vary in size
    // The frame rectangle is 16-bit here; stream creation checked it fits.
    out.U16(uint16_t(info.rcFrame.left));
    out.U16(uint16_t(info.rcFrame.top));
    out.U16(uint16_t(info.rcFrame.right));
    out.U16(uint16_t(info.rcFrame.bottom));
    EndChunk(out, strh);
}

void WriteSuperIndex(ByteWriter& out, const HeaderValues& values) {
    const ChunkMark indx = BeginChunk(out, MakeCode("indx"));
    out.U16(4);  // longs per entry
    out.U8(0);   // sub-type
    out.U8(0);   // an index of indexes
    out.U32(uint32_t(values.superIndex.size()));
    out.U32(values.chunkId);
    out.Zeros(12);
    for (const SuperIndexEntry& entry : values.superIndex) {
        out.U64(entry.offset);
        out.U32(entry.size);
        out.U32(entry.duration);
    }
    // Unused entries are zeroed at 16 bytes each, so the chunk keeps its length however many
    // segments there are: 3 entries leave 253 empty, 4048 bytes. The subtraction needs superIndex
    // to stay within the capacity, which WriteStandardIndex enforces.
    out.Zeros(16 * (kSuperIndexCapacity - values.superIndex.size()));
    EndChunk(out, indx);
}

void WriteStreamList(ByteWriter& out, const HeaderValues& values) {
    const ChunkMark strl = BeginList(out, MakeCode("LIST"), MakeCode("strl"));
    WriteStreamHeader(out, values);
    const ChunkMark strf = BeginChunk(out, MakeCode("strf"));
    out.Append(values.format.data(), values.format.size());
    EndChunk(out, strf);
    const std::vector<uint8_t> name = StreamName(values.info);
    if (!name.empty()) {
        const ChunkMark strn = BeginChunk(out, MakeCode("strn"));
        out.Append(name.data(), name.size());
        out.U8(0);
        EndChunk(out, strn);
    }
    WriteSuperIndex(out, values);
    EndChunk(out, strl);
}

}  // namespace

std::vector<uint8_t> StreamName(const AVISTREAMINFO& info) {
    const char* end = std::find(info.szName, info.szName + sizeof info.szName, '\0');
    return std::vector<uint8_t>(info.szName, end);
}

std::vector<uint8_t> BuildHeaderList(const HeaderValues& values) {
    ByteWriter out;
    const ChunkMark hdrl = BeginList(out, MakeCode("LIST"), MakeCode("hdrl"));
    WriteMainHeader(out, values);
    WriteStreamList(out, values);
    const ChunkMark odml = BeginList(out, MakeCode("LIST"), MakeCode("odml"));
    const ChunkMark dmlh = BeginChunk(out, MakeCode("dmlh"));
    out.U32(values.totalFrames);
    out.Zeros(kExtendedHeaderBytes - 4);
    EndChunk(out, dmlh);
    EndChunk(out, odml);
    EndChunk(out, hdrl);
    // Bytes() returns a reference, so without the move the vector would be copied.
    return std::move(out.Bytes());
}

}  // namespace sw::avifile
