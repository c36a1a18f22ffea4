/*
 * Turns the argument list into one StartupArguments in a single pass from left to right. Problems
 * are recorded in its error text instead of being thrown, and reading goes on after them, so a
 * later problem replaces an earlier message and the flags seen are still set.
 */
#include "app/StartupArguments.h"

namespace sw {

StartupArguments ParseStartupArguments(const std::vector<std::string>& arguments) {
    StartupArguments parsed;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            parsed.help = true;
        } else if (!optionsEnded && argument == "--version") {
            parsed.version = true;
        } else if (!optionsEnded && argument == "--reset-settings") {
            parsed.resetSettings = true;
        } else if (!optionsEnded && argument == "--") {
            // From here on a leading dash is plain text: "-- -pics" gives the source "-pics".
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            // A lone "-" is too short for this test and an empty argument has no dash, so both go
            // on to the source branches.
            parsed.error = "unknown option '" + argument + "'";
        } else if (parsed.source) {
            // The first source is kept; a second one only sets the error.
            parsed.error = "only one folder or picture can be opened, not also '" + argument + "'";
        } else {
            parsed.source = argument;
        }
    }
    return parsed;
}

std::string StartupHelpText() {
    return "Usage: stillweave [OPTION]... [FOLDER | PICTURE]\n"
           "Turns still images into an AVI movie, one wizard page at a time.\n"
           "\n"
           "  FOLDER        start with every bitmap of this folder as the images\n"
           "  PICTURE       start with this picture strip as the images\n"
           "      --reset-settings  forget the remembered choices and start with the\n"
           "                defaults\n"
           "  -h, --help    show this help and exit\n"
           "      --version show the version and exit\n"
           "\n"
           "Qt's own options (-platform, -style, ...) are accepted as well.\n"
           "Exit status: 0 when the window closes, 2 for bad arguments.\n";
}

}  // namespace sw
