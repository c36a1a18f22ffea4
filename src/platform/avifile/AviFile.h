#pragma once

#include <cstdint>
#include <memory>

#include "platform/wintypes/WinTypes.h"

namespace sw::avifile {

// The AVI file library: writes RIFF AVI files with one video stream, in the
// OpenDML form, compressing frames through the compressor manager.
//
// Every call returns a 32-bit status: negative is failure (one of the
// AVIERR_ values), zero or positive is success. Handles are numbers looked up
// in a table; a null or released handle makes a call fail.

struct PAVIFILE {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
};

struct PAVISTREAM {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
};

using wintypes::RECT;

// The stream header (ANSI form: the name is 64 single-byte characters, not
// necessarily terminated).
struct AVISTREAMINFO {
    uint32_t fccType;
    uint32_t fccHandler;
    uint32_t dwFlags;
    uint32_t dwCaps;
    uint16_t wPriority;
    uint16_t wLanguage;
    uint32_t dwScale;
    uint32_t dwRate;  // dwRate / dwScale samples per second
    uint32_t dwStart;
    uint32_t dwLength;
    uint32_t dwInitialFrames;
    uint32_t dwSuggestedBufferSize;
    uint32_t dwQuality;
    uint32_t dwSampleSize;
    RECT rcFrame;
    uint32_t dwEditCount;
    uint32_t dwFormatChangeCount;
    char szName[64];
};

struct AVICOMPRESSOPTIONS {
    uint32_t fccType;
    uint32_t fccHandler;  // 0 or "DIB ": frames are stored uncompressed
    uint32_t dwKeyFrameEvery;  // used with AVICOMPRESSF_KEYFRAMES
    uint32_t dwQuality;        // 1 to 10000; 0 leaves the compressor's default
    uint32_t dwBytesPerSecond;
    uint32_t dwFlags;
    void* lpFormat;
    uint32_t cbFormat;
    void* lpParms;
    uint32_t cbParms;
    uint32_t dwInterleaveEvery;
};

constexpr uint32_t OF_WRITE = 0x0001;
constexpr uint32_t OF_CREATE = 0x1000;

constexpr uint32_t AVIIF_KEYFRAME = 0x10;
constexpr uint32_t AVICOMPRESSF_KEYFRAMES = 0x04;

constexpr int32_t MakeAviError(int32_t code) { return int32_t(0x80044000u + uint32_t(code)); }
constexpr int32_t AVIERR_OK = 0;
constexpr int32_t AVIERR_UNSUPPORTED = MakeAviError(101);
constexpr int32_t AVIERR_BADFORMAT = MakeAviError(102);
constexpr int32_t AVIERR_MEMORY = MakeAviError(103);
constexpr int32_t AVIERR_INTERNAL = MakeAviError(104);
constexpr int32_t AVIERR_BADPARAM = MakeAviError(106);
constexpr int32_t AVIERR_BADSIZE = MakeAviError(107);
constexpr int32_t AVIERR_BADHANDLE = MakeAviError(108);
constexpr int32_t AVIERR_FILEWRITE = MakeAviError(110);
constexpr int32_t AVIERR_FILEOPEN = MakeAviError(111);
constexpr int32_t AVIERR_COMPRESSOR = MakeAviError(112);
constexpr int32_t AVIERR_NOCOMPRESSOR = MakeAviError(113);

// Set-up and shut-down of the library. Nothing needs setting up here; callers
// keep the pairing the platform asks for.
int32_t AVIFileInit();
void AVIFileExit();

// Starts a file for writing. mode must contain OF_WRITE and OF_CREATE;
// handler must be null. path is UTF-8. The file is written beside its path
// under a hidden temporary name and takes the path's place only when it is
// completed without error; until then (and for ever, when it fails or is
// abandoned) the path keeps what it held. A path that is a symbolic link
// keeps the link and has its target replaced.
int32_t AVIFileOpen(PAVIFILE* file, const char* path, uint32_t mode, const void* handler);

// Creates the file's video stream ("vids"; one stream a file) with the header
// as given: scale and rate are kept exactly. Length, buffer size and totals are
// written from what was really written when the file is completed.
int32_t AVIFileCreateStream(PAVIFILE file, PAVISTREAM* stream, const AVISTREAMINFO* info);

// A stream that compresses every sample written to it with the compressor the
// options name and passes the result on to source. handler must be null.
int32_t AVIMakeCompressedStream(PAVISTREAM* compressed, PAVISTREAM source,
                                const AVICOMPRESSOPTIONS* options, const void* handler);

// Sets the stream's format at position 0, before any sample. On a compressed
// stream the format is the frames' input format; the compressor must accept
// it, and its output format becomes the file's.
int32_t AVIStreamSetFormat(PAVISTREAM stream, int32_t position, const void* format, int32_t size);

// Writes one sample at start (or after the last when start is -1). A start
// past the end leaves empty samples in between; earlier starts are refused.
// No buffer (and size 0) writes an empty sample, which players take as the
// frame before it again; on a compressed stream it keeps its place behind
// the frames still inside the compressor.
int32_t AVIStreamWrite(PAVISTREAM stream, int32_t start, int32_t samples, const void* buffer,
                       int32_t size, uint32_t flags, int32_t* samplesWritten,
                       int32_t* bytesWritten);

// Not a platform call: AVIStreamWrite of one frame whose bytes stay
// unchanged while `keeper` is held, which a compressor that encodes it later
// may hold in place of a copy.
int32_t AVIStreamWriteKept(PAVISTREAM stream, int32_t start, const void* buffer, int32_t size,
                           uint32_t flags, std::shared_ptr<const void> keeper);

// Release one reference; the result is the references left. Releasing the
// last reference to a file (streams hold one each) completes it on disk; when
// that fails the result is AVIERR_FILEWRITE.
// A file whose writing failed (a write to the disk, or a format never set) is
// removed on that last release instead.
int32_t AVIStreamRelease(PAVISTREAM stream);
int32_t AVIFileRelease(PAVIFILE file);

// Not a platform call: marks the file so that releasing its last reference
// removes it instead of completing it (a cancelled or failed run).
int32_t AVIFileAbandon(PAVIFILE file);

}  // namespace sw::avifile
