#pragma once

#include <cstdint>
#include <vector>

#include "platform/wintypes/WinTypes.h"

namespace sw::vcm {

// The records of the video compressor manager, laid out byte for byte as the
// platform defines them; the bitmap records are the drawing layer's too.

using wintypes::BI_RGB;
using wintypes::BI_RLE8;
using wintypes::BITMAPINFOHEADER;
using wintypes::RGBQUAD;

// Names and descriptions are UTF-16, as the platform's manager returns them.
struct ICINFO {
    uint32_t dwSize;
    uint32_t fccType;
    uint32_t fccHandler;
    uint32_t dwFlags;
    uint32_t dwVersion;
    uint32_t dwVersionICM;
    char16_t szName[16];
    char16_t szDescription[128];
    char16_t szDriver[128];
};
static_assert(sizeof(ICINFO) == 568);

// A compressor handle; 0 is no handle.
struct HIC {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
};

constexpr uint32_t ICMODE_COMPRESS = 1;
constexpr uint32_t ICMODE_QUERY = 4;

constexpr uint32_t VIDCF_QUALITY = 0x0001;
constexpr uint32_t VIDCF_TEMPORAL = 0x0004;

// Results of the compression calls: 0 is success, failures are negative.
constexpr int32_t ICERR_OK = 0;
constexpr int32_t ICERR_UNSUPPORTED = -1;
constexpr int32_t ICERR_BADFORMAT = -2;
constexpr int32_t ICERR_MEMORY = -3;
constexpr int32_t ICERR_INTERNAL = -4;
constexpr int32_t ICERR_BADHANDLE = -8;
constexpr int32_t ICERR_BADSIZE = -9;
constexpr int32_t ICERR_ERROR = -100;

// Quality runs from 0 to 10000, as the platform counts it.
constexpr int32_t ICQUALITY_HIGH = 10000;

// One compressed frame.
struct Packet {
    std::vector<uint8_t> data;
    bool key = false;
};

// How a stream wants its frames compressed; 0 picks the compressor's default.
struct CompressSettings {
    int32_t quality = 0;  // 1 to 10000
    int32_t keyFrameEvery = 0;
};

}  // namespace sw::vcm
