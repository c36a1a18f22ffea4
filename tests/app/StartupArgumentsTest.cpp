/*
 * Feeds a table of argument lists to ParseStartupArguments and compares each result with its row,
 * then looks for the expected words in StartupHelpText.
 */
#include <gtest/gtest.h>

#include "app/StartupArguments.h"

namespace sw::test {
namespace {

struct ArgumentsRow {
    std::vector<std::string> arguments;
    bool help;
    bool version;
    const char* source;  // nullptr: none
    // Whether the parse must leave an error text; its wording is not compared.
    bool fails;
};

// An error does not wipe what was already read: "a" "b" fails, yet "a" stays the source. After
// "--" a name may begin with a dash, and a lone "-" is a name too.
const ArgumentsRow kRows[] = {
    {{}, false, false, nullptr, false},
    {{"--help"}, true, false, nullptr, false},
    {{"-h"}, true, false, nullptr, false},
    {{"--version"}, false, true, nullptr, false},
    {{"shots"}, false, false, "shots", false},
    {{"/tmp/strip.bmp"}, false, false, "/tmp/strip.bmp", false},
    {{"--", "-odd name"}, false, false, "-odd name", false},
    {{"-"}, false, false, "-", false},
    {{"--frobnicate"}, false, false, nullptr, true},
    {{"a", "b"}, false, false, "a", true},
    // Before Qt takes its own options out, they read as unknown, yet the
    // version is still found, so it is answered without a display.
    {{"--version", "-platform", "offscreen"}, false, true, "offscreen", true},
};

TEST(StartupArguments, EachFormReadsAsWritten) {
    for (const ArgumentsRow& row : kRows) {
        SCOPED_TRACE(::testing::PrintToString(row.arguments));
        const StartupArguments parsed = ParseStartupArguments(row.arguments);
        EXPECT_EQ(parsed.help, row.help);
        EXPECT_EQ(parsed.version, row.version);
        EXPECT_EQ(parsed.source.has_value(), row.source != nullptr);
        // EXPECT lets the test run on after a mismatch, so both sides are tested before either is
        // dereferenced.
        if (row.source && parsed.source) {
            EXPECT_EQ(*parsed.source, row.source);
        }
        EXPECT_EQ(!parsed.error.empty(), row.fails) << parsed.error;
    }
}

TEST(StartupArguments, HelpNamesEveryForm) {
    const std::string help = StartupHelpText();
    for (const char* form : {"--help", "--version", "FOLDER", "PICTURE", "Exit status"}) {
        EXPECT_NE(help.find(form), std::string::npos) << form;
    }
}

}  // namespace
}  // namespace sw::test
