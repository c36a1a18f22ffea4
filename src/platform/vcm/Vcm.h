#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/vcm/VcmTypes.h"

namespace sw::vcm {

// The installable video compressor manager. Compressors are of type "vidc"
// (a type of 0 matches it too); handler codes match without regard to letter
// case. Handles are looked up in a table: a null, closed or stale handle makes
// a call fail and is never dereferenced.

// Fills info for the compressor at that enumeration index; 0 past the last.
int32_t ICInfo(uint32_t fccType, uint32_t index, ICINFO* info);

// Opens a compressor in ICMODE_QUERY or ICMODE_COMPRESS; no handle when no
// such compressor is installed or the mode is another.
HIC ICOpen(uint32_t fccType, uint32_t fccHandler, uint32_t mode);

// Copies up to cb bytes of the compressor's ICINFO; the number copied, 0 for
// a bad handle.
int32_t ICGetInfo(HIC hic, ICINFO* info, uint32_t cb);

// Opens, in ICMODE_COMPRESS, the first compressor in enumeration order (or
// the one named, when fccHandler is not 0) that accepts the input header; the
// output header is not looked at. A header of width and height 0 asks about
// the depth alone.
HIC ICLocate(uint32_t fccType, uint32_t fccHandler, const BITMAPINFOHEADER* input,
             const BITMAPINFOHEADER* output, uint32_t mode);

// ICERR_OK, or ICERR_BADHANDLE.
int32_t ICClose(HIC hic);

// Compression, on a handle opened in ICMODE_COMPRESS. Input formats are a
// BITMAPINFOHEADER followed, for 8 bits, by the colour table. Results are
// ICERR_OK or a negative ICERR_ value.

// Whether the compressor takes that input (ICERR_BADFORMAT when not).
int32_t ICCompressQuery(HIC hic, const void* input, uint32_t inputSize);
// The format of the compressed frames for that input.
int32_t ICCompressGetFormat(HIC hic, const void* input, uint32_t inputSize,
                            std::vector<uint8_t>* output);
// Starts compressing frames of that input; ends any run before it.
int32_t ICCompressBegin(HIC hic, const void* input, uint32_t inputSize,
                        const CompressSettings& settings);
// Compresses one frame of the begun input (at least its frame size in bytes).
// Appends the packets finished so far to `done` (see CompressorSession).
// With a `keeper`, the frame's bytes stay unchanged while it is held, and
// the compressor may hold it in place of a copy (CompressKept).
int32_t ICCompress(HIC hic, const void* frame, size_t frameSize, bool forceKey,
                   std::deque<Packet>* done, std::shared_ptr<const void> keeper = {});
// After the last frame: appends every packet the compressor still holds.
int32_t ICCompressFinish(HIC hic, std::deque<Packet>* done);
int32_t ICCompressEnd(HIC hic);

// The compressor's own defaults (quality 0 when it has no quality setting).
int32_t ICGetDefaultQuality(HIC hic);
int32_t ICGetDefaultKeyFrameRate(HIC hic);

// The size rule of the compressor: a frame's width and height must be
// multiples of this (1: any size, 2: even sizes); 0 for a bad handle.
int32_t ICGetSizeMultiple(HIC hic);

// The enumeration calls as one replaceable object, so code that lists
// compressors can be run against a made-up set.
class CompressorManager {
public:
    virtual ~CompressorManager() = default;
    virtual int32_t Info(uint32_t fccType, uint32_t index, ICINFO* info) = 0;
    virtual HIC Open(uint32_t fccType, uint32_t fccHandler, uint32_t mode) = 0;
    virtual int32_t GetInfo(HIC hic, ICINFO* info, uint32_t cb) = 0;
    virtual HIC Locate(uint32_t fccType, uint32_t fccHandler, const BITMAPINFOHEADER* input,
                       const BITMAPINFOHEADER* output, uint32_t mode) = 0;
    virtual int32_t Close(HIC hic) = 0;
    // A manager that knows no size rules takes frames of any size.
    virtual int32_t SizeMultiple(HIC) { return 1; }
    // The compressor's default quality (1 to 10000), 0 when it has none.
    virtual int32_t DefaultQuality(HIC) { return 0; }
};

// The manager above, as a CompressorManager.
CompressorManager& SystemCompressorManager();

}  // namespace sw::vcm
