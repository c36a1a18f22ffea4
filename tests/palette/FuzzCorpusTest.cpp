/*
 * Feeds the stored fuzzing inputs through the same check functions the fuzzers call, as ordinary
 * tests. Corpus reads a target's folder into memory and each test passes the files on one by one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "jasc/JascFuzzEntry.h"
#include "palblock/PaletteBlockFuzzEntry.h"

namespace {

// Every file of a fuzz target's committed corpus, so that each ordinary
// build runs the inputs the fuzzers found interesting.
std::vector<std::vector<uint8_t>> Corpus(const std::string& target) {
    std::vector<std::vector<uint8_t>> inputs;
    // The base folder is a macro set by the build. Iterating over a missing folder throws, which
    // fails the test.
    const std::filesystem::path dir = std::filesystem::path(STILLWEAVE_FUZZ_DIR) / target / "corpus";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return inputs;
}

TEST(FuzzCorpus, JascInputsPassTheirChecks) {
    const auto inputs = Corpus("jasc");
    // Guards against a loop that passes because it ran over nothing, as with an emptied folder.
    EXPECT_GE(inputs.size(), 5u);
    for (const auto& input : inputs) sw::fuzz::CheckJascFile(input.data(), input.size());
}

TEST(FuzzCorpus, PaletteBlockInputsPassTheirChecks) {
    const auto inputs = Corpus("palblock");
    EXPECT_GE(inputs.size(), 5u);
    for (const auto& input : inputs) sw::fuzz::CheckPaletteBlocks(input.data(), input.size());
}

}  // namespace
