#pragma once

// What the picture readers' fuzz entries share: every decoded pixel read (so
// a picture whose rows are shorter than its size says shows), and the input
// written to a file for the readers that take a path.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/gdi/Picture.h"

namespace sw::fuzz {

inline uint32_t Touch(const gdi::Picture& picture) {
    uint32_t sum = 0;
    for (int32_t y = 0; y < picture.height; ++y) {
        const uint8_t* row = picture.Row(y);
        for (int32_t x = 0; x < picture.width * 4; ++x) sum += row[x];
    }
    return sum;
}

inline std::string AsFile(const uint8_t* data, size_t size, const char* extension) {
    const std::string path = "/tmp/stillweave-fuzz-" + std::to_string(getpid()) + extension;
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path;
}

}  // namespace sw::fuzz
