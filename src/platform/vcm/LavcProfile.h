#pragma once

#include <cstdint>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "platform/vcm/Compressor.h"

namespace sw::vcm {

// How one installed compressor drives a libavcodec encoder.
struct LavcProfile {
    char fourCC[5];
    const char16_t* name;         // at most 16 characters
    const char16_t* description;  // at most 128 characters
    std::vector<const char*> encoders;  // the first one this libavcodec has is used
    AVPixelFormat paletteFormat;        // for 8-bit input; AV_PIX_FMT_NONE: refused
    AVPixelFormat colourFormat;         // for 24-bit input; AV_PIX_FMT_NONE: refused
    uint16_t outputBitCount;            // when the encoder does not tell
    uint32_t flags;                     // VIDCF_ bits
    int32_t defaultQuality;             // 0: the codec has no quality setting
    int32_t defaultKeyFrameRate;
    int threads;  // slice threads (0: one per core); encoders that can encode
                  // several frames at once always do so, one frame per core
    // Width and height must be multiples of this. Encoders refuse other sizes
    // themselves too, but some leak memory when they do.
    int32_t sideMultiple;
    // Codec options on top of the common ones; quality and key-frame interval
    // are already resolved from the defaults.
    void (*configure)(AVCodecContext* context, AVDictionary** options,
                      const CompressSettings& settings);
};

// The libavcodec compressors, in the order they are installed.
const std::vector<LavcProfile>& LavcProfiles();

}  // namespace sw::vcm
