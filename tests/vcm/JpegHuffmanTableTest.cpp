/*
 * Checks MakeOptimalHuffmanTable against libjpeg's own generator: each set of symbol counts goes
 * through both, and the results are reduced to code lengths and symbols for comparison.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "platform/vcm/JpegHuffmanTable.h"

extern "C" {
// libjpeg's own table maker (exported, not in its public header): the
// reference ours must match table for table.
void jpeg_gen_optimal_table(j_compress_ptr info, JHUFF_TBL* table, long freq[]);
}

namespace {

using Counts = std::array<long, 257>;

struct Table {
    std::vector<int> bits;
    std::vector<int> values;
    bool operator==(const Table&) const = default;
};

// bits[i] is the number of codes of length i, so the sum tells how many huffval entries are in
// use; the rest are not compared.
Table Of(const JHUFF_TBL& table) {
    Table out;
    int total = 0;
    for (int i = 0; i <= 16; ++i) {
        out.bits.push_back(table.bits[i]);
        total += table.bits[i];
    }
    out.values.assign(table.huffval, table.huffval + total);
    return out;
}

// Takes the counts by value because libjpeg's generator overwrites them as it merges symbols.
Table Libjpegs(Counts counts) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    JHUFF_TBL table{};
    counts[256] = 0;
    jpeg_gen_optimal_table(&info, &table, counts.data());
    jpeg_destroy_compress(&info);
    return Of(table);
}

// A symbol may be drawn twice, so used is an upper limit on the symbols counted; each draw sets a
// count from 1 to most.
Counts Random(unsigned seed, int used, long most) {
    std::mt19937 random(seed);
    Counts counts{};
    for (int i = 0; i < used; ++i) counts[random() % 256] = long(random() % most) + 1;
    return counts;
}

// Ties, codes that must be cut to 16 bits, one symbol, every symbol, large
// counts: the bytes of a frame depend on every one of these matching.
TEST(OptimalHuffmanTable, IsLibjpegsTableForAnyCounts) {
    std::vector<std::pair<std::string, Counts>> cases;
    Counts one{};
    one[0] = 5;
    cases.emplace_back("one symbol", one);
    Counts equal{};
    equal.fill(1);
    cases.emplace_back("every symbol once", equal);
    Counts fibonacci{};
    // a runs 1, 1, 2, 3, 5 and so on, put on symbols 0, 5, 10 up to 195; counts this skewed make a
    // tree deeper than 16.
    for (int i = 0, a = 1, b = 1; i < 40; ++i, b = a + b, a = b - a) fibonacci[size_t(i * 5)] = a;
    cases.emplace_back("Fibonacci counts: codes over 16 bits", fibonacci);
    Counts powers{};
    for (int i = 0; i < 30; ++i) powers[size_t(255 - i)] = 1L << i;
    cases.emplace_back("powers of two", powers);
    Counts pairs{};
    for (int i = 0; i < 64; ++i) pairs[size_t(i * 3)] = 1 + i / 2;
    cases.emplace_back("pairs of equal counts", pairs);
    // Seeds 1 to 40 make 8 to 242 draws; odd seeds keep counts within 50, which brings many ties,
    // and even ones go up to 2000000.
    for (unsigned seed = 1; seed <= 40; ++seed)
        cases.emplace_back("random " + std::to_string(seed),
                           Random(seed, int(seed * 6 % 250) + 2, seed % 2 ? 50 : 2000000));
    for (const auto& [name, counts] : cases) {
        JHUFF_TBL ours{};
        ASSERT_TRUE(sw::vcm::MakeOptimalHuffmanTable(counts, ours)) << name;
        EXPECT_EQ(Of(ours), Libjpegs(counts)) << name;
        EXPECT_FALSE(ours.sent_table) << "a new table must be written with the frame";
    }
}

}  // namespace
