/*
 * Checks the bash completion script against the program's own option table and against a folder
 * with known contents. One test reads the script as text and compares its option list with the
 * table in both directions; the other runs the script's completion function in a real bash through
 * Complete and compares the sorted replies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "AviProbe.h"
#include "cli/OptionTable.h"

namespace sw::cli {
namespace {

// The words of the completion's option list, and the table's names.
TEST(Completion, OffersEveryOptionOfTheTable) {
    std::ifstream script(STILLWEAVE_COMPLETION);
    std::set<std::string> offered;
    for (std::string line; std::getline(script, line);) {
        const size_t start = line.find("local options=\"");
        if (start == std::string::npos) continue;
        // The 15 skipped characters are the length of the searched text, local options=", so the
        // words start just after the opening quote. The last quote on the line ends them, which
        // requires the whole list to stand on one line.
        std::istringstream words(line.substr(start + 15, line.rfind('"') - start - 15));
        for (std::string word; words >> word;) offered.insert(word);
    }
    std::set<std::string> known;
    for (const OptionSpec& option : OptionTable()) {
        known.insert(option.longName);
        // A zero shortName means the option has only its long form, so no bare "-" enters the set.
        if (option.shortName) known.insert(std::string("-") + option.shortName);
    }
    EXPECT_EQ(offered, known);
}

// What bash offers after the words typed so far, one reply a line, sorted.
std::string Complete(const std::string& folder, const std::string& words) {
    // The bash program stands in single quotes, so words may hold double quotes but no single
    // ones. The last word is the one being completed: a trailing "" asks for everything that fits
    // there.
    const std::string command = "cd '" + folder +
                                "' && bash -c 'source \"" STILLWEAVE_COMPLETION "\"; COMP_WORDS=(" +
                                words +
                                "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _stillweave_cli; "
                                "printf \"%s\\n\" \"${COMPREPLY[@]}\" | sort'";
    return testing::RunCommand(command).out;
}

TEST(Completion, ValuesFitTheOption) {
    const std::string folder = testing::MakeTempDirectory("completion");
    std::filesystem::create_directory(folder + "/shots");
    std::ofstream(folder + "/warm.pal") << "x";
    std::ofstream(folder + "/cool.gpl") << "x";
    std::ofstream(folder + "/strip.bmp") << "x";
    // A reply of just "\n" means no offers, since printf prints its format once even for an empty
    // array. An equals sign is a word of its own, as bash splits --sort=n into three.
    const struct {
        const char* words;
        const char* replies;
    } cases[] = {
        {"stillweave-cli --no", "--no-overwrite\n"},
        {"stillweave-cli --bpp \"\"", "24\n8\n"},
        {"stillweave-cli --sort = n", "natural\n"},
        {"stillweave-cli --sort =", "given\nmodified\nnatural\ntaken\n"},
        {"stillweave-cli --fit c", "contain\ncover\n"},
        {"stillweave-cli --scale-filter \"\"", "area\nbicubic\nlanczos\nnearest\n"},
        {"stillweave-cli --length \"\"", "\n"},
        {"stillweave-cli --fps nt", "ntsc\nntsc-film\n"},
        {"stillweave-cli --dir \"\"", "shots\n"},
        {"stillweave-cli --palette \"\"", "16\ncool.gpl\nhalftone\noptimal\nshots\nwarm.pal\nwebsafe\n"},
        {"stillweave-cli --dither \"\"", "fs\nnone\nordered\n"},
        {"stillweave-cli -o \"\"", "cool.gpl\nshots\nstrip.bmp\nwarm.pal\n"},
        {"stillweave-cli --ms \"\"", "\n"},
        {"stillweave-cli --dir shots st", "strip.bmp\n"},
        {"\"" STILLWEAVE_CLI "\" --codec MR", "MRLE\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Complete(folder, c.words), c.replies) << c.words;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sw::cli
