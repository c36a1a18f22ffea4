#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcm/InputFormat.h"
#include "platform/vcm/VcmTypes.h"

namespace sw::vcm {

// One compression run: frames go in one at a time, in order, and each gives
// exactly one packet, in the same order. An encoder that works on several
// frames at once (on several cores) gives a frame's packet at a later call.
class CompressorSession {
public:
    virtual ~CompressorSession() = default;
    // frame holds InputFormat::frameBytes bytes. Appends the packets finished
    // so far (none, one or more) to `done`. false when the encoder fails.
    virtual bool Compress(const uint8_t* frame, bool forceKey, std::deque<Packet>& done) = 0;
    // The same for a frame whose bytes stay unchanged while `keeper` is
    // held: a session that encodes it later may hold the keeper in place of
    // a copy. Sessions that encode within the call compress it as any frame.
    virtual bool CompressKept(const uint8_t* frame, std::shared_ptr<const void> /*keeper*/,
                              bool forceKey, std::deque<Packet>& done) {
        return Compress(frame, forceKey, done);
    }
    // After the last frame: appends every packet still held back.
    virtual bool Finish(std::deque<Packet>&) { return true; }
};

// An installed compressor.
class Compressor {
public:
    virtual ~Compressor() = default;

    virtual uint32_t Handler() const = 0;
    virtual std::u16string Name() const = 0;
    virtual std::u16string Description() const = 0;
    virtual uint32_t Flags() const { return 0; }
    virtual int32_t DefaultQuality() const { return 0; }
    virtual int32_t DefaultKeyFrameRate() const { return 1; }
    // The frame's width and height must be multiples of this (2 for even
    // sizes); other sizes are refused.
    virtual int32_t SizeMultiple() const { return 1; }

    // Whether frames of this header can be compressed. A header that asks
    // about the depth alone (width and height 0) is answered for the depth.
    virtual bool Accepts(const BITMAPINFOHEADER& input) const = 0;

    // The format of the compressed frames (header, then colour table or codec
    // data), for an input this compressor accepts; empty on failure.
    virtual std::vector<uint8_t> OutputFormat(const InputFormat& input) const = 0;

    // A session for an accepted input, or null when the encoder cannot start.
    virtual std::unique_ptr<CompressorSession> Begin(const InputFormat& input,
                                                     const CompressSettings& settings) const = 0;
};

// The header of an output format with the input's size, followed by extra
// bytes (a colour table or codec set-up data).
std::vector<uint8_t> MakeOutputFormat(const InputFormat& input, uint32_t compression,
                                      uint16_t bitCount, uint32_t sizeImage,
                                      const uint8_t* extra = nullptr, size_t extraBytes = 0);

// The input's colour table as output-format extra bytes (256 entries).
std::vector<uint8_t> PaletteBytes(const InputFormat& input);

}  // namespace sw::vcm
