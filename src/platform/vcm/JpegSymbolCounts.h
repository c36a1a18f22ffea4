#pragma once

#include <array>
#include <cstdio>

#include <jpeglib.h>

namespace sw::vcm {

// How often each Huffman symbol occurs in a frame's quantised blocks, the
// counts the optimal tables are made from. libjpeg's own counting tests the
// 64 coefficients of every block one by one, a branch each, and took a third
// of a Motion JPEG run's time; this one finds a block's non-zero
// coefficients as one bit mask and visits only those. The counts, and so the
// tables and every byte of the frame, are libjpeg's.
class JpegSymbolCounts {
public:
    // Takes over the counting pass of a compression just started with
    // jpeg_start_compress (one baseline scan with optimised tables, no
    // restart markers); the tables it makes go into `info`'s table slots
    // before the output pass. False, and libjpeg counts, for any other
    // compression. `info->client_data` points here until the frame ends.
    bool TakeOver(j_compress_ptr info);

    // Counts one block (natural order) into the given tables' counts and
    // keeps its DC value in `lastDc`; false when a coefficient is too large
    // for baseline JPEG.
    bool CountBlock(const JCOEF* block, int& lastDc, long* dc, long* ac);

    // Counts indexed by symbol; the 257th entry, the reserved code point,
    // is the table maker's to count.
    using Counts = std::array<long, 257>;
    const Counts& Dc(int table) const { return dc_[size_t(table)]; }
    const Counts& Ac(int table) const { return ac_[size_t(table)]; }

private:
    static boolean CountMcu(j_compress_ptr info, JBLOCKROW* mcu);
    static void MakeTables(j_compress_ptr info);

    std::array<Counts, NUM_HUFF_TBLS> dc_{};
    std::array<Counts, NUM_HUFF_TBLS> ac_{};
    std::array<int, MAX_COMPS_IN_SCAN> lastDc_{};
};

}  // namespace sw::vcm
