/*
 * Composes the texts for --help, --version and the usage line. The option part of the help comes
 * from OptionTable, filtered by group, so an option whose group no Section call names would not
 * show up in it.
 */
#include "cli/CliOptions.h"
#include "cli/OptionTable.h"
#include "version/Version.h"

namespace sw::cli {
namespace {

using Group = OptionSpec::Group;

constexpr size_t kHelpColumn = 30;

// "  -o, --output FILE" or "      --ms N", then the help at its column.
std::string OptionLine(const OptionSpec& option) {
    // The six blanks are as wide as "  -o, ", which lines up the long names of options with and
    // without a short one.
    std::string line = option.shortName ? std::string("  -") + option.shortName + ", " : "      ";
    line += OptionWithValue(option);
    // At least two blanks separate option and help: text of 28 characters still fits before column
    // 30, while 29 sends the help to a line of its own.
    line += line.size() + 2 > kHelpColumn ? "\n" + std::string(kHelpColumn, ' ')
                                          : std::string(kHelpColumn - line.size(), ' ');
    return line + option.help + '\n';
}

std::string Section(const char* title, std::initializer_list<Group> groups) {
    std::string text = std::string("\n") + title + '\n';
    // Options appear in the table's order; the order of the groups passed in has no effect.
    for (const OptionSpec& option : OptionTable()) {
        for (Group group : groups) {
            if (option.group == group) text += OptionLine(option);
        }
    }
    return text;
}

}  // namespace

std::string UsageLine() {
    return "usage: stillweave-cli [OPTION]... SOURCE OUTPUT.avi\n"
           "       stillweave-cli [OPTION]... PICTURE... OUTPUT.avi\n"
           "       stillweave-cli --list-codecs | --help | --version";
}

std::string HelpText() {
    return UsageLine() + "\n\nMakes an AVI movie of still pictures, one picture a frame.\n" +
           Section("SOURCE (one of --dir, --strip, --pattern and --list) and its pictures:",
                   {Group::Source, Group::Pictures}) +
           Section("Movie:", {Group::Movie}) + Section("Run:", {Group::Run}) +
           "\nThe last argument is the output unless -o is given; the other arguments are\n"
           "picture files, taken in the order given. \"--\" ends the options.\n"
           "Exit status: 0 done, 1 the movie could not be made, 2 bad arguments,\n"
           "129, 130 or 143 stopped by SIGHUP, SIGINT or SIGTERM (nothing written).\n";
}

std::string VersionText() {
    return std::string("stillweave-cli ") + kVersion + "\n";
}

}  // namespace sw::cli
