#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/CliOptions.h"

namespace sw::cli {

// One option the command line knows. Adding an option is one entry in the
// table; the parser, --help and the tests all read the table.
struct OptionSpec {
    // Source: chooses where the pictures come from (one may be given).
    // Pictures: refines a source. Movie: what is written. Run: how the program
    // behaves.
    enum class Group { Source, Pictures, Movie, Run };

    const char* longName;   // "--fps"
    char shortName;         // 'o', or 0 for none
    // "RATE", or nullptr for an option without a value; "[=N]" for a value
    // that may be left out (given only after '=').
    const char* valueName;
    Group group;
    const char* help;
    // Applies the value (empty for an option without one). Returns why the
    // value is refused, worded to follow the option and the quoted value
    // ("is not 8 or 24"), or nothing.
    std::string (*apply)(const std::string& value, CliOptions& options);
};

std::span<const OptionSpec> OptionTable();

// Whether the option's value may be left out.
bool ValueOptional(const OptionSpec& option);

// The option with its value's name as --help shows it: "--fps RATE",
// "--deflicker[=N]".
std::string OptionWithValue(const OptionSpec& option);

// The entry for "--name" or for 'c' of "-c"; null when there is none.
const OptionSpec* FindLongOption(std::string_view longName);
const OptionSpec* FindShortOption(char shortName);

}  // namespace sw::cli
