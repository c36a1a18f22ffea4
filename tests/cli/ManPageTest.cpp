#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/OptionTable.h"

namespace sw::cli {
namespace {

// Dashes are written \- in a man page.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    return escaped;
}

// The lines that open the man page's tagged paragraphs: one per option.
std::vector<std::string> ItemLines() {
    std::ifstream page(STILLWEAVE_CLI_MAN_PAGE);
    std::vector<std::string> items;
    std::string previous;
    for (std::string line; std::getline(page, line); previous = line) {
        if (previous == ".TP") items.push_back(line + " ");
    }
    return items;
}

// The man page describes every option --help shows, under the same names.
TEST(ManPage, DescribesEveryOption) {
    const std::vector<std::string> items = ItemLines();
    ASSERT_FALSE(items.empty());
    for (const OptionSpec& option : OptionTable()) {
        const std::string name = Escaped(option.longName);
        const std::string shortItem =
            option.shortName ? ".BR \\-" + std::string(1, option.shortName) + " \", \" " : "";
        bool found = false;
        for (const std::string& item : items) {
            const size_t at = item.find(name);
            const char after = at == std::string::npos ? '\0' : item[at + name.size()];
            found = found || (at != std::string::npos && (after == ' ' || after == '"') &&
                              item.rfind(shortItem, 0) == 0);
        }
        EXPECT_TRUE(found) << option.longName;
    }
}

// The wizard's page names every palette, the dithering and the palette
// file forms it reads.
TEST(ManPage, TheWizardsPageNamesPalettesDitheringAndFileForms) {
    std::ifstream page(STILLWEAVE_MAN_PAGE);
    const std::string text{std::istreambuf_iterator<char>(page), {}};
    for (const char* words : {"Optimal (from the images)", "Dithering", "Floyd\\(enSteinberg", "Ordered",
                              "JASC\\-PAL", ".gpl", ".act", "Save palette..."}) {
        EXPECT_NE(text.find(words), std::string::npos) << words;
    }
}

}  // namespace
}  // namespace sw::cli
