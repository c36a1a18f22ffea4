/*
 * Checks the wording of two warnings about lists of files by their start, which gives the count,
 * and their end, which gives the names. The text between is left open, so both warnings can share
 * the same cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/RunWarnings.h"

namespace sw::cli {
namespace {

std::vector<std::string> Files(size_t count) {
    std::vector<std::string> files;
    for (size_t i = 1; i <= count; ++i) files.push_back("night/IMG_" + std::to_string(i) + ".CR3");
    return files;
}

struct UndatedCase {
    size_t count;
    std::string listed;
};

class UndatedFiles : public ::testing::TestWithParam<UndatedCase> {};

// A night of 5,000 shots without capture times once printed every name on one
// line; the warning names a few and counts the rest.
TEST_P(UndatedFiles, FirstFiveNamedAndTheRestCounted) {
    const UndatedCase& c = GetParam();
    const std::vector<std::string> files = Files(c.count);
    for (const std::string& warning : {UndatedWarning(files), FileTimeStampWarning(files)}) {
        // Without this check a shorter warning would make the unsigned subtraction below wrap
        // around.
        ASSERT_GE(warning.size(), c.listed.size()) << warning;
        EXPECT_EQ(warning.substr(warning.size() - c.listed.size()), c.listed) << warning;
        // Finding the text at position 0 means the warning starts with it; stopping at "picture"
        // fits both singular and plural.
        EXPECT_EQ(warning.rfind(std::to_string(c.count) + " picture", 0), 0u) << warning;
    }
}

const std::string kFive =
    "night/IMG_1.CR3, night/IMG_2.CR3, night/IMG_3.CR3, night/IMG_4.CR3, night/IMG_5.CR3";

// Five is the last count listed in full; six leaves 1 over and 5000 leaves 4995.
INSTANTIATE_TEST_SUITE_P(
    Counts, UndatedFiles,
    ::testing::Values(UndatedCase{1, ": night/IMG_1.CR3"}, UndatedCase{5, ": " + kFive},
                      UndatedCase{6, ": " + kFive + " and 1 more"},
                      UndatedCase{5000, ": " + kFive + " and 4995 more"}));

}  // namespace
}  // namespace sw::cli
