/*
 * Works out from the raw bytes what a palette load ought to do, runs the load and compares result,
 * count, position and entries. CheckPaletteBlocks passes one position along, so each load starts
 * where the last ended, until one fails or the limit is reached.
 */
#include "palblock/PaletteBlockFuzzEntry.h"

#include <cstring>
#include <string>
#include <vector>

#include "jasc/FuzzSupport.h"
#include "palette/cPalette.h"

namespace sw::fuzz {
namespace {

constexpr int kMaxBlocksPerInput = 64;

// An offset outside the data reads as 0, which as a count is refused for being below 1.
int32_t Int32At(const uint8_t* data, size_t size, int64_t offset) {
    int32_t value = 0;
    if (offset >= 0 && static_cast<uint64_t>(offset) + 4 <= size) std::memcpy(&value, data + offset, 4);
    return value;
}

// One Load from `position`, checked against the bytes; true when it read a block.
bool CheckOneLoad(const std::string& path, const uint8_t* data, size_t size, int32_t& position) {
    cPalette palette;
    // A known palette of two entries, so that a refused load which touched the count shows.
    palette.CreateMono();
    // A negative position counts as the start of the file.
    const int32_t start = position < 0 ? 0 : position;
    const int32_t count = Int32At(data, size, start);
    const bool countReadable = static_cast<uint64_t>(start) + 4 <= size;
    const bool countValid = countReadable && count >= 1 && count <= 4097;

    const bool ok = palette.Load(path, position);
    if (!countValid) {
        Require(!ok && palette.Count() == 2, "refused block leaves the palette");
        return false;
    }
    Require(palette.Count() == count, "count as stored");
    // A block is a four-byte count and four bytes per entry: a count of 3 at offset 0 needs 16
    // bytes. With 15 the load must fail and leave the position at 0, yet Count() is still 3.
    const bool whole = static_cast<uint64_t>(start) + 4 + 4 * static_cast<uint64_t>(count) <= size;
    Require(ok == whole, "success exactly when the whole block is there");
    Require(position == (ok ? start + 4 + 4 * count : start), "position advances past the block");
    if (ok) {
        std::vector<gdi::RGBQUAD> entries(static_cast<size_t>(count));
        palette.CopyToRGBQuads(entries);
        Require(std::memcmp(entries.data(), data + start + 4, entries.size() * 4) == 0,
                "entries are the stored bytes");
    }
    return ok;
}

}  // namespace

void CheckPaletteBlocks(const uint8_t* data, size_t size) {
    const ScratchFile file("blocks.bin");
    file.Write(data, size);
    const std::string& path = file.path();

    int32_t position = 0;
    for (int i = 0; i < kMaxBlocksPerInput && CheckOneLoad(path, data, size, position); ++i) {
    }
    // The last four bytes name an offset of any value, negative ones too.
    int32_t named = size >= 4 ? Int32At(data, size, static_cast<int64_t>(size) - 4) : 0;
    CheckOneLoad(path, data, size, named);
}

}  // namespace sw::fuzz
