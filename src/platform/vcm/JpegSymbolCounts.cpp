#include "platform/vcm/JpegSymbolCounts.h"

#include "platform/vcm/JpegHuffmanTable.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include <jerror.h>
// The entropy coder's three entry points: the counting pass is taken over
// through them. Their layout is part of the library's binary interface.
#include <jpegint.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sw::vcm {
namespace {

// Position in the block (natural order) of each coefficient in zigzag order.
constexpr uint8_t kZigzag[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
};

// Baseline JPEG's largest magnitude categories (libjpeg's MAX_COEF_BITS and
// one more for a DC difference).
constexpr int kMostAcBits = 10;
constexpr int kMostDcBits = 11;
constexpr int kZeroRun16 = 0xF0;
constexpr int kEndOfBlock = 0x00;

// Bit p set when coefficient p (natural order) is not zero.
uint64_t NonZeroMask(const JCOEF* block) {
#if defined(__SSE2__)
    uint64_t mask = 0;
    const __m128i zero = _mm_setzero_si128();
    for (int i = 0; i < 4; ++i) {
        const auto* at = reinterpret_cast<const __m128i*>(block + 16 * i);
        // Signed saturation keeps every non-zero value non-zero.
        const __m128i bytes = _mm_packs_epi16(_mm_loadu_si128(at), _mm_loadu_si128(at + 1));
        const auto zeros = uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)));
        mask |= uint64_t(~zeros & 0xFFFFu) << (16 * i);
    }
    return mask;
#else
    uint64_t mask = 0;
    for (int p = 0; p < 64; ++p) mask |= uint64_t(block[p] != 0) << p;
    return mask;
#endif
}

// kToZigzag[n][v]: the bits v gives natural positions 4n to 4n + 3, moved
// to those positions' places in zigzag order. Sixteen look-ups reorder a
// block's mask without touching its 64 coefficients.
constexpr auto kToZigzag = [] {
    std::array<int, 64> zigzagOf{};
    for (int k = 0; k < 64; ++k) zigzagOf[size_t(kZigzag[k])] = k;
    std::array<std::array<uint64_t, 16>, 16> table{};
    for (size_t n = 0; n < 16; ++n)
        for (size_t v = 0; v < 16; ++v)
            for (size_t b = 0; b < 4; ++b)
                if ((v >> b & 1) != 0) table[n][v] |= uint64_t(1) << zigzagOf[4 * n + b];
    return table;
}();

// Unrolled into independent look-ups joined pairwise, so they overlap.
template <size_t... N>
uint64_t JoinLookups(uint64_t natural, std::index_sequence<N...>) {
    return (kToZigzag[N][(natural >> (4 * N)) & 15] | ...);
}

uint64_t InZigzagOrder(uint64_t natural) {
    return JoinLookups(natural, std::make_index_sequence<16>{});
}

int Category(int value) {
    return std::bit_width(unsigned(std::abs(value)));
}

[[noreturn]] void FailOnCoefficient(j_compress_ptr info) {
    info->err->msg_code = JERR_BAD_DCT_COEF;
    info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
    std::abort();  // error_exit never returns
}

}  // namespace

bool JpegSymbolCounts::TakeOver(j_compress_ptr info) {
    const bool plain = info->entropy != nullptr && info->optimize_coding &&
                       !info->progressive_mode && !info->arith_code &&
                       info->restart_interval == 0 && info->num_scans <= 1 &&
                       info->comps_in_scan <= MAX_COMPS_IN_SCAN;
    if (!plain) return false;
    for (Counts& counts : dc_) counts.fill(0);
    for (Counts& counts : ac_) counts.fill(0);
    lastDc_.fill(0);
    info->client_data = this;
    info->entropy->encode_mcu = CountMcu;
    info->entropy->finish_pass = MakeTables;
    return true;
}

bool JpegSymbolCounts::CountBlock(const JCOEF* block, int& lastDc, long* dc, long* ac) {
    const int dcBits = Category(block[0] - lastDc);
    if (dcBits > kMostDcBits) return false;
    ++dc[dcBits];
    lastDc = block[0];
    uint64_t rest = InZigzagOrder(NonZeroMask(block)) & ~uint64_t(1);
    int previous = 0;
    while (rest != 0) {
        const int k = std::countr_zero(rest);
        rest &= rest - 1;
        int run = k - previous - 1;
        previous = k;
        for (; run > 15; run -= 16) ++ac[kZeroRun16];
        const int bits = Category(block[kZigzag[k]]);
        if (bits > kMostAcBits) return false;
        ++ac[(run << 4) + bits];
    }
    if (previous < 63) ++ac[kEndOfBlock];
    return true;
}

boolean JpegSymbolCounts::CountMcu(j_compress_ptr info, JBLOCKROW* mcu) {
    auto& self = *static_cast<JpegSymbolCounts*>(info->client_data);
    for (int b = 0; b < info->blocks_in_MCU; ++b) {
        const int component = info->MCU_membership[b];
        const jpeg_component_info& comp = *info->cur_comp_info[component];
        if (!self.CountBlock(mcu[b][0], self.lastDc_[size_t(component)],
                             self.dc_[size_t(comp.dc_tbl_no)].data(),
                             self.ac_[size_t(comp.ac_tbl_no)].data())) {
            FailOnCoefficient(info);
        }
    }
    return TRUE;
}

void JpegSymbolCounts::MakeTables(j_compress_ptr info) {
    auto& self = *static_cast<JpegSymbolCounts*>(info->client_data);
    // A table two components share is made once.
    bool madeDc[NUM_HUFF_TBLS] = {};
    bool madeAc[NUM_HUFF_TBLS] = {};
    const auto make = [info](JHUFF_TBL*& table, const Counts& counts) {
        if (table == nullptr) table = jpeg_alloc_huff_table(reinterpret_cast<j_common_ptr>(info));
        if (!MakeOptimalHuffmanTable(counts, *table)) {
            info->err->msg_code = JERR_HUFF_CLEN_OVERFLOW;
            info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
        }
    };
    for (int c = 0; c < info->comps_in_scan; ++c) {
        const jpeg_component_info& comp = *info->cur_comp_info[c];
        if (!madeDc[comp.dc_tbl_no]) {
            make(info->dc_huff_tbl_ptrs[comp.dc_tbl_no], self.dc_[size_t(comp.dc_tbl_no)]);
            madeDc[comp.dc_tbl_no] = true;
        }
        if (!madeAc[comp.ac_tbl_no]) {
            make(info->ac_huff_tbl_ptrs[comp.ac_tbl_no], self.ac_[size_t(comp.ac_tbl_no)]);
            madeAc[comp.ac_tbl_no] = true;
        }
    }
}

}  // namespace sw::vcm
